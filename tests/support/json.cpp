/*
 * Parses JSON text by recursive descent into a tree of `Json` values and offers lookups that
 * tolerate missing data. The parser moves one position through the text, and a failure at any
 * depth travels up as an empty optional, so no partial tree comes out. A lookup with a missing
 * key, a bad index or the wrong type gives a shared null or empty value, so chained lookups need
 * no checks in between. Two helpers use this to search a scene dump by object path and component
 * type.
 */
#include "support/json.h"

#include <cstdlib>

namespace pavo::test {

namespace {
// A static, so the reference stays valid after the call. A caller cannot tell a missing entry from
// a JSON null by this value.
const Json& nullJson() {
    static const Json n;
    return n;
}
} // namespace

const std::string& Json::str() const {
    static const std::string none;
    return std::holds_alternative<std::string>(v_) ? std::get<std::string>(v_) : none;
}
// Arrays and objects sit behind a `shared_ptr`, so a copied `Json` shares its elements with the
// source.
const Json::Array& Json::arr() const {
    static const Array none;
    return isArray() ? *std::get<std::shared_ptr<Array>>(v_) : none;
}
const Json::Object& Json::obj() const {
    static const Object none;
    return isObject() ? *std::get<std::shared_ptr<Object>>(v_) : none;
}
// Both `obj()` calls return the same map, even the static empty one, so the iterators can be
// compared.
const Json& Json::operator[](const std::string& k) const {
    auto it = obj().find(k);
    return it == obj().end() ? nullJson() : it->second;
}
const Json& Json::operator[](std::size_t i) const {
    return i < arr().size() ? arr()[i] : nullJson();
}

class JsonParser {
public:
    explicit JsonParser(std::string_view s) : s_(s) {}
    // Text left after the value is an error: "[1] x" stops at position 4 of 5 and gives nothing.
    std::optional<Json> document() {
        auto v = value();
        space();
        if (!v || i_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void space() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r'))
            ++i_;
    }
    // Skips blanks even when the character is not there, but consumes nothing else, so the caller
    // can try another one.
    bool take(char c) {
        space();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // A mismatch leaves the position alone, so the next word can be tried from the same place.
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    std::optional<std::string> string() {
        if (!take('"')) return std::nullopt;
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            // The text ended right after a backslash.
            if (i_ >= s_.size()) return std::nullopt;
            char e = s_[i_++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                if (i_ + 4 > s_.size()) return std::nullopt;
                // `strtoul` needs terminated text and would read on past the four digits, hence
                // the copy.
                unsigned cp =
                    unsigned(std::strtoul(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16));
                i_ += 4;
                if (cp < 0x80)
                    out += char(cp);
                else if (cp < 0x800) {
                    out += char(0xC0 | (cp >> 6));
                    out += char(0x80 | (cp & 0x3F));
                } else {
                    out += char(0xE0 | (cp >> 12));
                    out += char(0x80 | ((cp >> 6) & 0x3F));
                    out += char(0x80 | (cp & 0x3F));
                }
                break;
            }
            // An escaped quote, backslash or slash stands for itself.
            default:
                out += e;
            }
        }
        // The loop also ends when the text runs out, which means the closing quote is missing.
        if (i_ >= s_.size()) return std::nullopt;
        ++i_;
        return out;
    }
    std::optional<Json> value() {
        space();
        if (i_ >= s_.size()) return std::nullopt;
        // Left as constructed for null, whose branch below only moves past the word.
        Json j;
        char c = s_[i_];
        if (c == '{') {
            ++i_;
            auto o = std::make_shared<Json::Object>();
            // The empty object is settled first, because the loop demands a key each time round;
            // so a comma before the closing brace fails.
            if (!take('}')) {
                do {
                    auto k = string();
                    if (!k || !take(':')) return std::nullopt;
                    // A repeated key keeps its last value.
                    auto v = value();
                    if (!v) return std::nullopt;
                    (*o)[*k] = *v;
                } while (take(','));
                if (!take('}')) return std::nullopt;
            }
            j.v_ = o;
        } else if (c == '[') {
            ++i_;
            auto a = std::make_shared<Json::Array>();
            if (!take(']')) {
                do {
                    auto v = value();
                    if (!v) return std::nullopt;
                    a->push_back(*v);
                } while (take(','));
                if (!take(']')) return std::nullopt;
            }
            j.v_ = a;
        } else if (c == '"') {
            auto s = string();
            if (!s) return std::nullopt;
            j.v_ = *s;
        } else if (word("true")) {
            j.v_ = true;
        } else if (word("false")) {
            j.v_ = false;
        } else if (word("null")) {
        } else {
            // `strtod` needs terminated text; copying at most 64 characters avoids duplicating the
            // whole remainder for each number.
            std::string number(s_.substr(i_, 64));
            char* end = nullptr;
            double d = std::strtod(number.c_str(), &end);
            std::size_t used = std::size_t(end - number.c_str());
            // Text that starts no known value ends here, including the bracket after a trailing
            // comma in an array.
            if (used == 0) return std::nullopt;
            i_ += used;
            j.v_ = d;
        }
        return j;
    }
    std::string_view s_;
    // Never passes the end of `s_`, which the `substr` calls rely on.
    std::size_t i_ = 0;
};

std::optional<Json> Json::parse(std::string_view text) {
    return JsonParser(text).document();
}

// The first match wins. The reference points into the dump's tree, so the dump must be kept while
// it is used.
const Json& objectAt(const Json& dump, const std::string& path) {
    for (const Json& o : dump["objects"].arr())
        if (o["path"].str() == path) return o;
    return nullJson();
}

// An unknown path needs no test of its own: the null object has no components, so the loop does
// not run.
const Json& fieldsOf(const Json& dump, const std::string& path, const std::string& type) {
    for (const Json& c : objectAt(dump, path)["components"].arr())
        if (c["type"].str() == type) return c["fields"];
    return nullJson();
}

} // namespace pavo::test
