/*
 * Parses text into JSON and refuses a root that is not an object, telling empty text apart in the
 * message.
 */
#include "data/content/document.h"

#include <nlohmann/json.hpp>

namespace pennaro {

Json ParseDocument(std::string_view text)
{
    Json document = ParseJson(text);
    if (!document.is_object())
        throw DocumentError(text.empty() ? "there is no such document" : "it is not a JSON object");
    return document;
}

} // namespace pennaro
