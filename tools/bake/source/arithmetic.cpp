/*
 * Works out arithmetic written as text. Sum calls Product and Product calls Factor, which gives
 * `*`, `/` and `%` their precedence, and Factor returns to Sum for brackets. All of them consume
 * the same remaining text from the front.
 */
#include "bake/source/arithmetic.h"

#include <charconv>
#include <cmath>

namespace bake {
namespace {

/// Recursive descent. Whatever cannot be read is NaN, which then spreads to the result.
class Parser {
public:
    explicit Parser(std::string_view text) : m_Rest(text) {}

    double Whole() {
        const double value = Sum();
        // Text left over, as in "4 x", spoils the result. Trailing spaces are already gone,
        // because a failed Accept skips them too.
        return m_Rest.empty() ? value : NAN;
    }

private:
    bool Accept(char symbol) {
        while (m_Rest.starts_with(' ')) m_Rest.remove_prefix(1);
        if (!m_Rest.starts_with(symbol)) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        // A loop instead of recursion groups from the left: 8 - 3 - 2 is 3, not 7.
        for (double value = Product();;) {
            if (Accept('+')) {
                value += Product();
            } else if (Accept('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Accept('*')) {
                value *= Factor();
            } else if (Accept('/')) {
                value /= Factor();
            } else if (Accept('%')) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Accept('-')) return -Factor();
        if (Accept('(')) {
            const double value = Sum();
            return Accept(')') ? value : NAN;
        }
        double value = NAN;
        // Where no number starts, from_chars moves nothing and leaves `value` as NaN.
        const char* end = std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value).ptr;
        m_Rest.remove_prefix(end - m_Rest.data());
        return value;
    }

    std::string_view m_Rest;
};

}  // namespace

std::optional<double> Evaluate(std::string_view text) {
    const double value = Parser(text).Whole();
    // Refuses infinity as well as NaN, so "1 / 0" has no value.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace bake
