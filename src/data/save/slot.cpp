/*
 * Walks JSON text as a stream of parser events and hands each value to the slot that belongs to
 * it. SlotFiller keeps a stack of the open lists and maps; Next asks the innermost one for the
 * slot of the coming value, using the last key seen when it is a map. An exception from a slot
 * passes through Fill to the caller.
 */
#include "data/save/slot.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace pennaro::Serializer {
namespace {

bool Discards(const Slot& slot)
{
    return !slot.takeScalar && !slot.nextItem && !slot.member;
}

class SlotFiller final : public nlohmann::json_sax<Json> {
public:
    explicit SlotFiller(Slot root) : root(std::move(root)) {}

    // Returns without calling Next, since asking a list or a map for a slot can already add an
    // entry.
    bool null() override { return true; }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(std::int64_t value) override { return Take(value); }
    bool number_unsigned(std::uint64_t value) override { return Take(value); }
    bool number_float(double value, const std::string&) override { return Take(value); }
    bool string(std::string& value) override { return Take(value); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(&Slot::member, "no map"); }
    bool start_array(std::size_t) override { return Open(&Slot::nextItem, "no list"); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        lastKey = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    Slot Next() const
    {
        if (open.empty())
            return root;
        const Slot& parent = open.back();
        if (parent.member)
            return parent.member(lastKey);
        // Inside a discarded value both are unset, and the empty slot discards whatever is nested
        // in it too.
        return parent.nextItem ? parent.nextItem() : Slot();
    }

    bool Take(const Json& value) const
    {
        const Slot slot = Next();
        if (slot.takeScalar)
            slot.takeScalar(value);
        else
            Expect(Discards(slot), "a list or a map");
        return true;
    }

    bool Open(auto operation, std::string_view otherwise)
    {
        // Next has to run before the push, while the parent is still on top, and before the keys
        // inside a new map overwrite lastKey.
        const Slot& slot = open.emplace_back(Next());
        Expect(slot.*operation || Discards(slot), otherwise);
        return true;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    Slot root;
    std::vector<Slot> open;
    std::string lastKey;
};

} // namespace

void Fill(Slot root, std::string_view text)
{
    SlotFiller filler(std::move(root));
    // The parse returns false on a syntax error, and also on text left over after the value.
    Expect(Json::sax_parse(text, &filler), "JSON text");
}

void Expect(bool holds, std::string_view kind)
{
    if (!holds)
        throw std::invalid_argument("expected " + std::string(kind));
}

} // namespace pennaro::Serializer
