/*
 * Damages bytes, texts and JSON by small random steps. SpoilJson either tears at the written
 * document or has SpoilValues change what it holds, which leaves the syntax sound. SpoilValues
 * tosses a coin between a single place, to which SpoilOne and SpoilList lead by calling each
 * other, and one key throughout the document, which SpoilAll replaces. New values come from
 * OddValue, which turns to SpoilText for strings. All of them work on copies, so the caller's
 * document stays whole.
 */
#include "proof/mutations/mutator.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "proof/harness/diary.h"

namespace proof {
namespace {

using engine::Json;
using Int = std::numeric_limits<int>;
using Long = std::numeric_limits<std::int64_t>;

// Mostly values at which arithmetic or indexing tips over. For instance, 1 << 30 still fits an
// int, but twice that does not.
constexpr std::int64_t kODD_INTEGERS[] = {0,   0,    1,     -1,      2,          3,          7,           -100,
                                          100, 1000, 65536, 1 << 30, Int::max(), Int::min(), Long::max(), Long::min()};
// 3e38 is close to the largest float, so doubling it gives infinity there, while 1e300 fits only a
// double.
constexpr double kODD_REALS[] = {0.5, -0.5, 1e-3, 1e-30, 1e9, 3e38, -3e38, 1e300};
constexpr const char* kODD_TEXTS[] = {"", "0", "-1", "..", "../../etc/passwd", "/", "%s%n", "{0}{9}", "file:///", "한"};
// Tags and placeholders, whole and broken, together with blanks and bytes that do not form whole
// characters. Several land in one text, so they also combine into new ones.
constexpr const char* kTEXT_SPLINTERS[] = {"[b]",
                                           "[/b]",
                                           "[i]",
                                           "[/i]",
                                           "[u]",
                                           "[s]",
                                           "[-]",
                                           "[ff0000]",
                                           "[ff00",
                                           "[gggggg]",
                                           "[",
                                           "]",
                                           "[]",
                                           "[/",
                                           "{0}",
                                           "{1}",
                                           "{-1}",
                                           "{",
                                           "}",
                                           "{99999999999999999999}",
                                           "{0:N0}",
                                           "\n",
                                           "\t",
                                           " ",
                                           "\r",
                                           "\xff",
                                           "\xc3",
                                           "\xe2\x82",
                                           "\xed\xa0\x80",
                                           "\xf4\x90\x80\x80",
                                           "\xf0\x9f\x98\x80",
                                           "깃발"};

/// The leaves of a document that have a key, as many times as they occur.
void CollectFields(const Json& value, std::vector<const Json::Member*>& fields) {
    // A key that occurs in 300 rows is listed 300 times and is that much likelier to be picked.
    // The pointers lead into the given document and are good only until it changes.
    for (const Json& item : value.Items()) CollectFields(item, fields);
    for (const Json::Member& member : value.Members()) {
        // Only objects are passed over, so a list under a key counts as a field too, besides the
        // fields found within it.
        if (!member.second.IsObject()) fields.push_back(&member);
        CollectFields(member.second, fields);
    }
}

std::string Brief(const Json& value) {
    constexpr std::size_t kLONGEST = 60;
    return value.Dump().substr(0, kLONGEST);
}

}  // namespace

std::string Mutator::SpoilBytes(std::string bytes) {
    // Stops early once nothing is left, since every step needs at least one byte to point at.
    for (int cuts = m_Dice.Int(1, 4); cuts > 0 && !bytes.empty(); --cuts) {
        // Formats keep what matters at their two ends.
        const int size = static_cast<int>(bytes.size()), near = m_Dice.Int(0, std::min(size - 1, 200));
        // Half of the places lie anywhere, a quarter near the front and a quarter near the back.
        // With 1000 bytes and a distance of 30, the last two are 30 and 969.
        const int at = m_Dice.OneIn(2) ? m_Dice.Index(bytes) : m_Dice.OneIn(2) ? near : size - 1 - near;
        // Cut off at the end of the bytes: at place 95 of 100, at most 5 are left to take.
        const int length = std::min(m_Dice.Int(1, 16), size - at);
        const int way = m_Dice.Int(0, 6);
        Note(fmt::format("bytes {} to {} of {}, in way {}", at, at + length, size, way));
        switch (way) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(m_Dice.Index(bytes), length)); break;
            // Overwrites in place, so the size and all later offsets stay as they were.
            case 3: bytes.replace(at, length, length, m_Dice.OneIn(2) ? '\0' : '\xff'); break;
            case 4:
                // The run repeats a single character. Five thousand opening brackets make a parser
                // go that deep, if it sets no limit.
                bytes.insert(at, m_Dice.OneIn(4) ? 5000 : length, m_Dice.Pick(std::string_view("[{\"\\9-e.")));
                break;
            // Two of the seven ways end here. Exactly one bit flips, so the byte always changes:
            // 'a' becomes 'c' with bit 1.
            default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << m_Dice.Int(0, 7));
        }
    }
    return bytes;
}

Json Mutator::SpoilValues(Json document) {
    for (int edits = m_Dice.Int(1, 4); edits > 0; --edits) {
        // Gathered anew for each edit, because the last one replaced the document that the
        // pointers led into.
        std::vector<const Json::Member*> fields;
        CollectFields(document, fields);
        if (fields.empty() || m_Dice.OneIn(2)) {
            document = SpoilOne(document, "");
            continue;
        }
        // One row in hundreds would hardly ever come into play, so a whole column is spoiled.
        const auto& [key, usual] = *m_Dice.Pick(fields);
        // Drawn once, so that the whole column gets the same value. The key and the usual value
        // still belong to the old document, which must therefore stay in place until SpoilAll has
        // built the new one.
        const Json replacement = OddValue(usual);
        Note(fmt::format("most of {} become {}", key, Brief(replacement)));
        document = SpoilAll(document, key, replacement);
    }
    return document;
}

std::string Mutator::SpoilJson(const Json& document) {
    return m_Dice.OneIn(3) ? SpoilBytes(document.Dump()) : SpoilValues(document).Dump();
}

std::string Mutator::SpoilText(std::string text) {
    for (int edits = m_Dice.Int(1, 8); edits > 0; --edits) {
        const std::string splinter = m_Dice.Pick(kTEXT_SPLINTERS);
        // The place may be the very end, and it counts bytes, so a splinter can split a character
        // in two.
        const int at = m_Dice.Int(0, static_cast<int>(text.size()));
        // One edit in twelve puts up to 300 copies side by side, which nests tags far deeper than
        // a real text does.
        for (int copies = m_Dice.OneIn(12) ? m_Dice.Int(2, 300) : 1; copies > 0; --copies) text.insert(at, splinter);
    }
    return m_Dice.OneIn(4) ? SpoilBytes(text) : text;
}

/// Goes down a random path, and mostly to its end.
Json Mutator::SpoilOne(const Json& value, const std::string& path) {
    // One list in twenty is not entered. It has no members, so the next condition holds and the
    // list is replaced as a whole.
    if (!value.Items().empty() && !m_Dice.OneIn(20)) return SpoilList(value.Items(), path);
    if (value.Members().empty() || m_Dice.OneIn(20)) {
        const Json odd = OddValue(value);
        Note(fmt::format("{} becomes {}", path, Brief(odd)));
        return odd;
    }

    Json::Object members = value.Members();
    const auto member = members.begin() + m_Dice.Index(members);
    if (m_Dice.OneIn(8)) {
        Note(fmt::format("{}.{} goes", path, member->first));
        members.erase(member);
    } else {
        member->second = SpoilOne(member->second, path + '.' + member->first);
    }
    return members;
}

Json Mutator::SpoilList(Json::Array items, const std::string& path) {
    // Needs at least one item, which SpoilOne makes sure of.
    const int index = m_Dice.Index(items);
    const std::string place = fmt::format("{}[{}]", path, index);
    switch (m_Dice.Int(0, 7)) {
        case 0:
            Note(place + " goes");
            items.erase(items.begin() + index);
            break;
        case 1:
            Note(place + " and all after it go");
            // Index 0 leaves an empty list.
            items.resize(index);
            break;
        case 2:
            Note(place + " is repeated");
            // The copies go to the front, ahead of the rows they repeat. The item is copied first,
            // because insert must not be given a reference into the list that it is moving.
            items.insert(items.begin(), m_Dice.OneIn(4) ? 100 : 1, Json(items[index]));
            break;
        // Five cases in eight go on down into the item.
        default: items[index] = SpoilOne(items[index], place);
    }
    return items;
}

Json Mutator::SpoilAll(const Json& value, const std::string& key, const Json& replacement) {
    // Starts with an empty list or object of the same kind, to be filled below. Anything else is
    // copied as it is.
    Json spoiled = value.IsArray() ? Json::Array() : value.IsObject() ? Json(Json::Object()) : value;
    for (const Json& item : value.Items()) spoiled.Add(SpoilAll(item, key, replacement));
    for (const auto& [name, member] : value.Members()) {
        // Three in four occurrences are replaced. One that is spared is searched further, so the
        // same key deeper inside it can still change.
        spoiled.Set(name, name == key && !m_Dice.OneIn(4) ? replacement : SpoilAll(member, key, replacement));
    }
    return spoiled;
}

/// Mostly of the same type as the usual value, or the reader would only fall back on its default.
Json Mutator::OddValue(const Json& usual) {
    if (m_Dice.OneIn(6)) {
        const Json strangers[] = {Json(), true, -1, "text", Json::Array(), Json::Object(), Json::Array{usual}};
        return m_Dice.Pick(strangers);
    }
    if (usual.IsBool()) return !usual.AsBool();
    if (usual.IsString()) return m_Dice.OneIn(2) ? m_Dice.Pick(kODD_TEXTS) : SpoilText(usual.AsString());
    // Lists, objects and null end up here and become an empty list.
    if (!usual.IsNumber()) return Json::Array();
    if (m_Dice.OneIn(5)) return m_Dice.Pick(kODD_REALS);
    // Stays close to the usual number: 105 becomes something from 95 to 115, which may well be the
    // number of another row. Of the numbers that get this far, a fifth turn into odd reals, a
    // fifth are shifted like this, and the rest become odd integers.
    if (m_Dice.OneIn(4)) return usual.AsDouble() + m_Dice.Int(-10, 10);
    return m_Dice.Pick(kODD_INTEGERS);
}

}  // namespace proof
