/*
 * Keeps the table from component names to the functions that make them.
 */
#include "engine/markup/component_types.h"

#include "engine/core/process_state.h"

#include <map>

namespace pennaro::ComponentTypes {
namespace {

ProcessState<std::map<std::string, Factory, std::less<>>> factories;

} // namespace

void Add(std::string_view name, Factory factory)
{
    // A name added twice keeps its first factory, since emplace does not overwrite.
    factories->emplace(name, factory);
}

Factory Find(std::string_view name)
{
    const auto found = factories->find(name);
    return found == factories->end() ? nullptr : found->second;
}

} // namespace pennaro::ComponentTypes
