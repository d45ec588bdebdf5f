/*
 * Reads a JSON text into a tree of values by recursive descent. parse() makes a Reader over the
 * text, whose private methods share one position and move it forward as they accept input; a false
 * from any of them travels up and turns the whole document into none. The finished tree owns its
 * texts and children, so it can outlive the source text. Lookups by key never fail hard: a missing
 * member reads as a null value, which lets tests chain them.
 */
#pragma once
// MiniJson: just enough of a JSON reader for the desktop tests to check what the driver wrote:
// objects, arrays, texts (with the escapes our writer uses), numbers, booleans and null. A
// document that is not valid JSON gives none.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace minijson {

// One node of the tree. `kind` tells which of the other fields counts; the rest keep their
// defaults, so reading the wrong one gives false, 0 or an empty list.
struct Value {
    enum class Kind { Null, Bool, Number, Text, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    // Kept as a list in document order instead of a map. Duplicate names are all stored, and
    // find() returns the first.
    std::vector<std::pair<std::string, Value>> members;

    const Value* find(const std::string& key) const
    {
        for (const auto& [name, value] : members) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    // A missing key gives a shared null value instead of an error, so a["x"]["y"] works even when
    // "x" is absent. A caller that must tell missing from false or 0 has to look at `kind` or use
    // find().
    const Value& operator[](const std::string& key) const
    {
        static const Value none;
        const Value* v = find(key);
        return v ? *v : none;
    }
};

// Single use: the position starts at 0 and is not reset, so each text needs a reader of its own.
class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    std::optional<Value> document()
    {
        Value v;
        if (!value(v)) {
            return std::nullopt;
        }
        space();
        // Anything but white space after the first value makes the document invalid, so `{} x`
        // gives none.
        if (at_ != s_.size()) {
            return std::nullopt;
        }
        return v;
    }

private:
    void space()
    {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\t' || s_[at_] == '\r')) {
            ++at_;
        }
    }
    // Moves on only when the whole word matches, so a caller can try one word after another from
    // the same place. The position must not lie past the end of the text, or compare() throws;
    // value() has checked that.
    bool literal(const char* word)
    {
        const std::string w = word;
        if (s_.compare(at_, w.size(), w) != 0) {
            return false;
        }
        at_ += w.size();
        return true;
    }
    // Appends the unescaped text to `out` and ends just after the closing quote. On failure `out`
    // may hold a part of the text.
    bool string(std::string& out)
    {
        if (at_ >= s_.size() || s_[at_] != '"') {
            return false;
        }
        ++at_;
        while (at_ < s_.size() && s_[at_] != '"') {
            char c = s_[at_++];
            // JSON forbids raw control characters inside a text. The cast keeps UTF-8 bytes, which
            // are negative where char is signed, from being taken for them.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c == '\\') {
                if (at_ >= s_.size()) {
                    return false;
                }
                const char e = s_[at_++];
                switch (e) {
                case '"':
                case '\\':
                case '/': out += e; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (at_ + 4 > s_.size()) {
                        return false;
                    }
                    const unsigned code = unsigned(std::stoul(s_.substr(at_, 4), nullptr, 16));
                    at_ += 4;
                    if (code < 0x80) {
                        out += char(code);
                    } else {
                        out += '?'; // the tests only meet control characters here
                    }
                    break;
                }
                default: return false;
                }
            } else {
                out += c;
            }
        }
        // The loop also ends when the input runs out, which means the closing quote is missing.
        if (at_ >= s_.size()) {
            return false;
        }
        ++at_;
        return true;
    }
    // Reads one value of any kind, chosen by its first character, and calls itself for members and
    // items. `v` must be fresh, since members and items are appended to it.
    bool value(Value& v)
    {
        space();
        if (at_ >= s_.size()) {
            return false;
        }
        const char c = s_[at_];
        if (c == '{') {
            v.kind = Value::Kind::Object;
            ++at_;
            space();
            // The empty object is handled apart, because the loop below insists on a key. That
            // also refuses a trailing comma, as in {"a":1,}.
            if (at_ < s_.size() && s_[at_] == '}') {
                ++at_;
                return true;
            }
            while (true) {
                space();
                std::string key;
                if (!string(key)) {
                    return false;
                }
                space();
                // The position moves past the character even when it is not a colon; that does no
                // harm, as a false ends the whole parse.
                if (at_ >= s_.size() || s_[at_++] != ':') {
                    return false;
                }
                Value member;
                if (!value(member)) {
                    return false;
                }
                v.members.emplace_back(key, std::move(member));
                space();
                if (at_ < s_.size() && s_[at_] == ',') {
                    ++at_;
                    continue;
                }
                return at_ < s_.size() && s_[at_++] == '}';
            }
        }
        if (c == '[') {
            v.kind = Value::Kind::Array;
            ++at_;
            space();
            if (at_ < s_.size() && s_[at_] == ']') {
                ++at_;
                return true;
            }
            while (true) {
                Value item;
                if (!value(item)) {
                    return false;
                }
                v.items.push_back(std::move(item));
                space();
                if (at_ < s_.size() && s_[at_] == ',') {
                    ++at_;
                    continue;
                }
                return at_ < s_.size() && s_[at_++] == ']';
            }
        }
        if (c == '"') {
            v.kind = Value::Kind::Text;
            return string(v.text);
        }
        if (literal("true") || literal("false")) {
            v.kind = Value::Kind::Bool;
            // Tells the words apart by the two letters just read: "true" ends in "ue", "false" in
            // "se".
            v.boolean = s_[at_ - 1] == 'e' && s_[at_ - 2] == 'u';
            return true;
        }
        if (literal("null")) {
            v.kind = Value::Kind::Null;
            return true;
        }
        std::size_t used = 0;
        try {
            // Whatever matched nothing above is tried as a number. stod throws on text such as "]"
            // or "x", and the catch turns that into an ordinary failure.
            v.number = std::stod(s_.substr(at_), &used);
        } catch (...) {
            return false;
        }
        v.kind = Value::Kind::Number;
        at_ += used;
        return used > 0;
    }

    // A reference, not a copy: the text must live as long as the reader. parse() keeps to this by
    // finishing within one expression.
    const std::string& s_;
    std::size_t at_ = 0;
};

inline std::optional<Value> parse(const std::string& text)
{
    return Reader(text).document();
}

} // namespace minijson
