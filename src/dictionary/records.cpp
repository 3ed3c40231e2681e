#include "dictionary/records.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_set>

#include "platform/engine/log.h"

namespace pavo {

namespace {

// Decimal with an optional sign, the whole attribute, within int. Anything else is not an
// int, and a document holding one is refused as a whole rather than read half right.
std::optional<int> parseInt(std::string_view s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

std::optional<bool> parseBool(std::string_view s) {
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

// Maps one element's attributes and child lists onto a record; the first failure is kept
// and everything read after it is thrown away with the document.
class Reader {
public:
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
    }

    void text(pugi::xml_node n, const char* name, std::optional<std::string>& out) {
        if (pugi::xml_attribute a = n.attribute(name)) out = a.value();
    }
    void integer(pugi::xml_node n, const char* name, int& out) {
        pugi::xml_attribute a = n.attribute(name);
        if (!a) return;
        if (auto v = parseInt(a.value()))
            out = *v;
        else
            fail(badValue(n, name, a.value(), "an int"));
    }
    void boolean(pugi::xml_node n, const char* name, bool& out) {
        pugi::xml_attribute a = n.attribute(name);
        if (!a) return;
        if (auto v = parseBool(a.value()))
            out = *v;
        else
            fail(badValue(n, name, a.value(), "a bool"));
    }

    /// Fills `out` from the `item` children of the first `list` child of `parent`;
    /// false when that list element is absent.
    template <class T, class F>
    bool list(pugi::xml_node parent, const char* list, const char* item, std::vector<T>& out,
              F readItem) {
        pugi::xml_node l = parent.child(list);
        if (!l) return false;
        checkAttributes(l);
        for (pugi::xml_node c : l.children(item)) {
            checkAttributes(c);
            out.push_back(readItem(*this, c));
        }
        return true;
    }

    /// Two attributes of one name make the document malformed XML. Each name is looked up
    /// once among those seen, so that a file with thousands of them on one element is read
    /// in the time it takes to read it.
    void checkAttributes(pugi::xml_node n) {
        seen_.clear();
        for (pugi::xml_attribute a : n.attributes())
            if (!seen_.insert(a.name()).second) {
                fail(std::string("attribute ") + a.name() + " twice on " + n.name());
                return;
            }
    }

private:
    static std::string badValue(pugi::xml_node n, const char* name, const char* value,
                                const char* type) {
        return std::string(n.name()) + " " + name + "=\"" + value + "\" is not " + type;
    }
    std::string error_;
    std::unordered_set<std::string_view> seen_; ///< the names on the element being checked
};

DessinBonusXML readDessinBonus(Reader& r, pugi::xml_node n) {
    DessinBonusXML d;
    r.text(n, "png", d.png);
    r.integer(n, "x", d.x);
    r.integer(n, "y", d.y);
    r.integer(n, "z", d.z);
    r.integer(n, "scalex", d.scalex);
    return d;
}

ComboXML readCombo(Reader& r, pugi::xml_node n) {
    ComboXML c;
    r.text(n, "png", c.png);
    r.text(n, "id", c.id);
    r.integer(n, "distance", c.distance);
    return c;
}

AssociationXML readAssociation(Reader& r, pugi::xml_node n) {
    AssociationXML a;
    r.text(n, "id", a.id);
    r.text(n, "target", a.target);
    r.text(n, "position", a.position);
    r.boolean(n, "symetrie", a.symetrie);
    return a;
}

FormeXML readForme(Reader& r, pugi::xml_node n) {
    FormeXML f;
    r.text(n, "nom", f.nom);
    r.text(n, "png", f.png);
    r.boolean(n, "poserSurLaLigne", f.poserSurLaLigne);
    r.integer(n, "marge", f.marge);
    r.text(n, "son", f.son);
    // Absent lists simply stay empty.
    r.list(n, "DessinsBonus", "DessinBonus", f.DessinsBonus, readDessinBonus);
    r.list(n, "Combos", "Combo", f.combos, readCombo);
    return f;
}

// The one element at the top of a well-formed document, or an empty node with `why` set.
pugi::xml_node documentElement(const pugi::xml_document& doc, std::string& why) {
    pugi::xml_node root;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            why = "text outside the root element";
            return {};
        }
        if (n.type() != pugi::node_element) continue;
        if (root) {
            why = "more than one root element";
            return {};
        }
        root = n;
    }
    if (!root) why = "no root element";
    return root;
}

std::optional<RootXML> readRoot(const pugi::xml_document& doc, std::string& why) {
    pugi::xml_node n = documentElement(doc, why);
    if (!n) return std::nullopt;
    if (std::strcmp(n.name(), "Root") != 0) {
        why = std::string("root element is ") + n.name() + ", not Root";
        return std::nullopt;
    }
    Reader r;
    r.checkAttributes(n);
    RootXML root;
    if (!r.list(n, "Formes", "Forme", root.Formes, readForme)) r.fail("no Formes list");
    if (!r.list(n, "Associations", "Association", root.Associations, readAssociation))
        r.fail("no Associations list");
    if (!r.failed()) return root;
    why = r.error();
    return std::nullopt;
}

} // namespace

std::optional<RootXML> RootXML::LoadFromText(std::string_view text) {
    pugi::xml_document doc;
    // Read as a fragment so that stray text around the root is kept and refused below,
    // instead of being dropped without a word.
    const unsigned options = pugi::parse_default | pugi::parse_fragment;
    pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size(), options);
    std::string why;
    std::optional<RootXML> root;
    if (res)
        root = readRoot(doc, why);
    else
        why = std::string(res.description()) + " at offset " + std::to_string(res.offset);
    if (!root) Log::warning("dictionary text not read: " + why);
    return root;
}

} // namespace pavo
