#include "translation/trad_manager.h"

#include "frame/db.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"

namespace pavo {

PAVO_REGISTER(TradManager);

namespace {

const char* const kNoTraduction = "No traduction";

std::string remplaceRetours(std::string text) {
    for (std::size_t p = text.find("\\n"); p != std::string::npos; p = text.find("\\n", p + 1))
        text.replace(p, 2, "\n");
    return text;
}

/// The pair of one line, or none for a comment, a line without "=" or without a key.
std::optional<std::pair<std::string, std::string>> litLigne(const std::string& ligne) {
    // The files are also read by the translators' .properties tools, for which a line
    // whose first character past any blanks is # or ! is a comment (the section titles, a
    // note with an "=" in it).
    std::size_t premier = ligne.find_first_not_of(" \t\f");
    if (premier != std::string::npos && (ligne[premier] == '#' || ligne[premier] == '!'))
        return std::nullopt;
    std::size_t egal = ligne.find('=');
    if (egal == std::string::npos) return std::nullopt;
    std::string a = ligne.substr(0, egal);
    std::string b = ligne.substr(egal + 1);
    b = b.substr(0, b.find('='));
    // The key and text stand one space away from the sign; a key of nothing is no entry.
    if (a.size() < 2) return std::nullopt;
    std::string cle = a.substr(0, a.size() - 1);
    std::string texte = b.empty() ? b : b.substr(1);
    return std::make_pair(cle, remplaceRetours(texte));
}

} // namespace

void TradManager::fields(FieldVisitor& f) {
    f("defaultLanguage", defaultLanguage);
    f("languages", languages);
    f.state("currentLanguage", currentLanguage);
}

TradManager* TradManager::GetInstance(Scene& scene) {
    TradManager* live = Instance.get();
    if (!live) {
        SceneObject* o = scene.find(objets::kTradManager);
        if (!o) {
            o = instantiate(scene, "Traductions/TradManager");
            if (!o) return nullptr;
            o->setName(std::string(objets::kTradManager));
        }
        Instance = o->getComponent<TradManager>();
        live = Instance.get();
    }
    // The first text asked for may come before the scene started the instance.
    if (live && !live->demarre_) live->start();
    return live;
}

std::string TradManager::GetTrad(Scene& scene, const std::string& key) {
    TradManager* t = GetInstance(scene);
    return t ? t->GetTraduction(key) : kNoTraduction;
}

std::string TradManager::GetLanguage(Scene& scene) {
    TradManager* t = GetInstance(scene);
    return t ? t->GetCurrentLanguage() : std::string();
}

void TradManager::start() {
    if (demarre_) return;
    demarre_ = true;
    Prefs* prefs = scene().platform().prefs;
    std::string lang;
    if (prefs && prefs->hasKey("language")) {
        lang = prefs->getString("language");
    } else {
        SystemLanguage* systeme = scene().services().language;
        lang = systeme && systeme->language() == "FRENCH" ? "FRENCH" : "ENGLISH";
    }
    LoadLanguage(lang);
    // A stored name that matches no file gives way to the file actually loaded.
    if (prefs && !currentLanguage.empty()) prefs->setString("language", GetCurrentLanguage());
}

std::string TradManager::GetTraduction(const std::string& key) const {
    auto it = hashTrad.find(key);
    return it == hashTrad.end() ? kNoTraduction : it->second;
}

std::string TradManager::GetCurrentLanguage() const {
    return nomDuFichier(currentLanguage);
}

std::string TradManager::GetCurrentISO6391Language() const {
    return GetCurrentLanguage() == "ENGLISH" ? "EN" : "FR";
}

void TradManager::LoadLanguage(const std::string& lang) {
    std::string file = GetTextAssetWithName(lang);
    if (file.empty() || !LoadLanguageFile(file))
        DB::LogError("No text asset file for language " + lang);
}

std::string TradManager::GetTextAssetWithName(const std::string& name) const {
    for (const std::string& l : languages)
        if (nomDuFichier(l) == name) return l;
    return defaultLanguage;
}

bool TradManager::LoadLanguageFile(const std::string& file) {
    std::optional<std::string> text = scene().resources().text(file);
    if (!text) return false;
    currentLanguage = file;
    if (Prefs* prefs = scene().platform().prefs)
        prefs->setString("lang", GetCurrentISO6391Language());
    hashTrad.clear();
    for (const auto& [key, texte] : parse(*text))
        AddToHash(key, texte);
    return true;
}

void TradManager::AddToHash(const std::string& key, const std::string& text) {
    if (!hashTrad.emplace(key, text).second)
        DB::LogError("Traduction file " + GetCurrentLanguage() + " already content a key : " + key);
}

std::vector<std::pair<std::string, std::string>> TradManager::parse(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t debut = 0;
    while (debut <= text.size()) {
        std::size_t fin = text.find('\n', debut);
        if (fin == std::string::npos) fin = text.size();
        if (auto pair = litLigne(text.substr(debut, fin - debut))) pairs.push_back(*pair);
        debut = fin + 1;
    }
    return pairs;
}

std::string TradManager::nomDuFichier(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace pavo
