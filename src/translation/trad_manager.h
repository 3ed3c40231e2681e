#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class Scene;

/// The translation manager: one instance, found in the scene or made from its template on
/// first use. It holds the current language's table of texts, read from one translation
/// file per language (lines "key = text", lines beginning with # or ! are comments; a file's
/// name is its language name).
class TradManager : public Component {
    PAVO_COMPONENT(TradManager)
public:
    /// Resource path of the file used when no file has the asked language's name.
    std::string defaultLanguage;
    /// Resource paths of the translation files, e.g. "Traductions/FRENCH".
    std::vector<std::string> languages;
    /// Resource path of the file loaded last; empty before the first load.
    std::string currentLanguage;
    /// The current table, key to text; replaced at each load.
    std::map<std::string, std::string> hashTrad;

    void fields(FieldVisitor& f) override;
    /// Takes the stored or the device's language and loads it; runs once, at the latest
    /// when the instance is first asked for.
    void start() override;

    /// The instance in use, found by the object name "TradManager" or, when the scene has
    /// none, made from the template "Traductions/TradManager" and given that name; its
    /// language is loaded before it is returned. Null when neither exists.
    static TradManager* GetInstance(Scene& scene);
    /// The text of `key` in the current language, or "No traduction".
    static std::string GetTrad(Scene& scene, const std::string& key);
    /// The current language's name ("FRENCH", "ENGLISH"), empty when nothing loaded.
    static std::string GetLanguage(Scene& scene);

    /// The text of `key`, or "No traduction" when the table has no such key.
    std::string GetTraduction(const std::string& key) const;
    /// The name of the file loaded last.
    std::string GetCurrentLanguage() const;
    /// "EN" when the loaded file is named "ENGLISH", otherwise "FR".
    std::string GetCurrentISO6391Language() const;
    /// Loads the file named `lang`, else the default file; with neither, logs and keeps
    /// the current table.
    void LoadLanguage(const std::string& lang);
    /// The path of the first file of `languages` named `name`, else `defaultLanguage`.
    std::string GetTextAssetWithName(const std::string& name) const;
    /// Reads `file` (a resource path) into a new table; false when it cannot be read.
    bool LoadLanguageFile(const std::string& file);
    /// Adds a pair; a key already there keeps its first text and logs the repeat.
    void AddToHash(const std::string& key, const std::string& text);

    /// The pairs of a translation file's text, in file order, repeats included.
    static std::vector<std::pair<std::string, std::string>> parse(const std::string& text);
    /// The language name of a resource path: its last segment.
    static std::string nomDuFichier(const std::string& path);

private:
    static inline Ref<TradManager> Instance;
    bool demarre_ = false;
};

} // namespace pavo
