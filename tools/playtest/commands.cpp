/*
 * Turns lines of text into calls on a Driver and its results into JSON. RunScript reads the lines
 * and hands each to Execute, which lets Dispatch pick the deed by the first word while Words cuts
 * off and checks the arguments. Whatever is wrong with a line, or cannot be done by the driver,
 * travels as a Failure up to Execute, which makes it the answer.
 */
#include "playtest/commands.h"

#include <charconv>
#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "engine/core/record.h"
#include "engine/core/time.h"
#include "playtest/driver.h"

namespace playtest {

using engine::Json;
using engine::Vec2;

namespace {

constexpr std::string_view kSPACES = " \t\r";

// Text of nothing but spaces comes out empty: the prefix removed is capped at the size, and npos +
// 1 wraps to 0 below. The \r among the spaces lets scripts with Windows line ends work.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSPACES), text.size()));
    return text.substr(0, text.find_last_not_of(kSPACES) + 1);
}

/// The words of a command, taken one after the other.
class Words {
public:
    // Only a view is kept, so the line must outlive the words. The rest is trimmed here and after
    // each word, so it is either empty or starts with a word.
    explicit Words(std::string_view line) : m_Rest(Trimmed(line)) {}

    bool IsEmpty() const { return m_Rest.empty(); }
    bool IsAtName() const { return !IsEmpty() && std::isalpha(static_cast<unsigned char>(m_Rest[0])); }

    std::string_view Take(std::string_view what) {
        if (IsEmpty()) throw Failure(fmt::format("expected {}", what));
        const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(kSPACES));
        m_Rest = Trimmed(m_Rest.substr(word.size()));
        return word;
    }

    // Keeps the spaces inside, so a file name may contain them.
    std::string TakeRest(std::string_view what) {
        if (IsEmpty()) throw Failure(fmt::format("expected {}", what));
        return std::string(std::exchange(m_Rest, {}));
    }

    template <class T>
    T TakeNumber(std::string_view what, T least, T most) {
        const std::string_view word = Take(what);
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be the number, so "12x" is refused. The range is tested as a
        // negation because "nan" parses as a float and fails both comparisons.
        if (error != std::errc{} || end != word.data() + word.size() || !(number >= least && number <= most)) {
            throw Failure(fmt::format("expected {} from {} to {}, not \"{}\"", what, least, most, word));
        }
        return number;
    }

    float TakeSeconds() { return TakeNumber("seconds", 0.f, 1e7f); }
    // Braces evaluate from left to right, which is what makes the first word X and the second Y.
    Vec2 TakePlace() { return {TakeNumber("X", -1e5f, 1e5f), TakeNumber("Y", -1e5f, 1e5f)}; }

    /// Comes before the deed, so that a misspelt command does nothing.
    void End() const {
        if (!IsEmpty()) throw Failure(fmt::format("unexpected \"{}\"", m_Rest));
    }
    // The argument is taken before the body runs, so End sees only what follows the last word
    // wanted.
    template <class T>
    T Last(T taken) const {
        End();
        return taken;
    }

private:
    std::string_view m_Rest;
};

void Until(Driver& driver, Words& words) {
    const std::string_view what = words.Take("CLASS or CLASS.HANDLER");
    driver.Until(what, words.IsEmpty() ? Driver::kPATIENCE : words.Last(words.TakeSeconds()));
}

void Tap(Driver& driver, Words& words) {
    // The first character decides: "tap 10 -20" is a place, while a word that starts with a letter
    // names a handler.
    if (!words.IsAtName()) return driver.Tap(words.Last(words.TakePlace()));
    const std::string_view handler = words.Take("CLASS.HANDLER");
    if (words.IsEmpty()) return driver.Tap(handler);
    driver.Tap(handler, words.Last(words.TakeNumber("an index", 0, 9999)));
}

/// What the answer holds besides "ok".
Json Dispatch(Driver& driver, Words words) {
    const std::string_view command = words.Take("a command");
    if (command == "state") {
        words.End();
        return engine::ToJson(driver.GetState());
    }

    if (command == "wait") {
        driver.Wait(words.Last(words.TakeSeconds()));
    } else if (command == "until") {
        Until(driver, words);
    } else if (command == "tap") {
        Tap(driver, words);
    } else if (command == "press") {
        driver.Press(words.Last(words.TakePlace()));
    } else if (command == "move") {
        driver.Move(words.Last(words.TakePlace()));
    } else if (command == "release") {
        words.End();
        driver.Release();
    } else if (command == "back") {
        words.End();
        driver.Back();
    } else if (command == "shot") {
        driver.Shot(words.TakeRest("FILE.png"));
    } else {
        throw Failure(fmt::format("unknown command \"{}\"", command));
    }
    return Json::Object{{"frame", engine::Time::Frame()}};
}

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
    try {
        Json::Object answer = Dispatch(driver, Words(line)).Members();
        answer.emplace(answer.begin(), "ok", true);
        // Only a Failure becomes an answer; other exceptions pass through to the caller.
        return answer;
    } catch (const Failure& failure) {
        return Json::Object{{"ok", false}, {"error", failure.what()}};
    }
}

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, bool stopsAtFailure) {
    for (std::string line; std::getline(script, line);) {
        if (Trimmed(line).empty() || Trimmed(line).starts_with('#')) continue;
        const Json answer = Execute(driver, line);
        // Flushed so that whoever feeds the commands through a pipe can read each answer before
        // sending the next. A failure is written out before it stops the script.
        answers << answer.Dump() << std::endl;
        if (stopsAtFailure && !answer["ok"].AsBool()) return false;
    }
    return true;
}

}  // namespace playtest
