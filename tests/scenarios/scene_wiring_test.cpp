// The shipped scene and every shipped template are wired: each setting that names an object
// finds it, and each sound a setting names loads. A component skips a link that is empty,
// so a forgotten link would otherwise only show as a part of the interface that quietly
// does nothing (the hat that did not turn with the device).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionnaire.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/input.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"
#include "platform/media/sdl_audio.h"
#include "platform/program/program.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;

const std::string kResources = std::string(PAVO_SOURCE_DIR) + "/resources";

// Links left empty on purpose, as "component type.field". Each line says why; a line goes
// when the part it waits for is built.
const std::set<std::string> kLiensAttendus = {
    // Buttons of the templates get their target from the code that makes them.
    "_bouton.cible",
    "Bouton_url.cible",
    // A bare click-sender in a template is given its target by the code that places it.
    "SendMessageOnClick.objectToCall",
    "SendMessageOnClick.parameterToSend",
    // A text field made from a template edits the "Texte" beside it when given no label.
    "TextMeshInput.tCurrentText",
};

// Records every object link and sound that a component's settings name and that is missing.
class Manques : public FieldVisitor {
public:
    Manques(const Component& c, std::vector<std::string>& out)
        : type_(c.typeName()), where_(c.object().path()), out_(out) {}

    void field(const char* n, ObjectRef& v, Kind k) override {
        if (k == Setting && !v) manque(n, "names no object");
    }
    void field(const char* n, SoundRef& v, Kind k) override {
        if (k == Setting && !v.path.empty() && !v.clip) manque(n, "sound " + v.path);
    }
    void field(const char* n, std::vector<SoundRef>& v, Kind k) override {
        for (SoundRef& s : v)
            field(n, s, k);
    }
    void field(const char*, bool&, Kind) override {}
    void field(const char*, int&, Kind) override {}
    void field(const char*, float&, Kind) override {}
    void field(const char*, std::string&, Kind) override {}
    void field(const char*, Vec2&, Kind) override {}
    void field(const char*, Vec3&, Kind) override {}
    void field(const char*, Color&, Kind) override {}
    void field(const char*, TextureRef&, Kind) override {}
    void field(const char*, std::vector<std::string>&, Kind) override {}
    void field(const char*, std::vector<float>&, Kind) override {}
    void field(const char*, std::vector<Vec2>&, Kind) override {}

private:
    void manque(const char* n, const std::string& what) {
        std::string cle = type_ + "." + n;
        if (kLiensAttendus.count(cle) == 0) out_.push_back(where_ + " " + cle + ": " + what);
    }
    std::string type_, where_;
    std::vector<std::string>& out_;
};

std::vector<std::string> manquesSous(SceneObject& racine) {
    std::vector<std::string> out;
    std::vector<SceneObject*> pile{&racine};
    while (!pile.empty()) {
        SceneObject* o = pile.back();
        pile.pop_back();
        for (auto& c : o->components()) {
            Manques m(*c, out);
            c->fields(m);
        }
        for (auto& enfant : o->children())
            pile.push_back(enfant.get());
    }
    return out;
}

std::string lignes(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& l : v)
        s += "\n  " + l;
    return s;
}

struct SceneWiring : ::testing::Test {
    SceneWiring() : services(dir.str() + "/data", dir.str() + "/cache", "", "ENGLISH") {
        prefs = std::make_unique<Prefs>(dir.str() + "/data");
        platform.resources = &res;
        platform.audio = &audio;
        platform.prefs = prefs.get();
        platform.services = services.services();
        scene = std::make_unique<Scene>(platform);
        loaded = loadMainScene(*scene);
        scene->frame(1 / 60.f, Input{}); // every component starts
    }
    ~SceneWiring() override { scene.reset(); }

    test::TempDir dir;
    SdlAudio audio;
    Resources res{kResources, &audio};
    RecordingServices services;
    std::unique_ptr<Prefs> prefs;
    Platform platform;
    std::unique_ptr<Scene> scene;
    bool loaded = false;
};

TEST_F(SceneWiring, EveryLinkOfTheShippedSceneResolves) {
    ASSERT_TRUE(loaded);
    std::vector<std::string> out;
    for (auto& racine : scene->roots())
        for (const std::string& l : manquesSous(*racine))
            out.push_back(l);
    EXPECT_TRUE(out.empty()) << "links the scene leaves empty:" << lignes(out);
}

TEST_F(SceneWiring, EveryLinkOfEveryTemplateResolves) {
    ASSERT_TRUE(loaded);
    std::vector<std::string> modeles;
    for (const auto& e : fs::recursive_directory_iterator(kResources))
        if (e.path().extension() == ".xml") {
            std::string chemin = fs::relative(e.path(), kResources).replace_extension().string();
            if (chemin != "scene" && chemin != "dictionnaire") modeles.push_back(chemin);
        }
    ASSERT_FALSE(modeles.empty());
    for (const std::string& chemin : modeles) {
        SCOPED_TRACE(chemin);
        SceneObject* o = instantiate(*scene, chemin);
        ASSERT_NE(o, nullptr) << "the template does not load";
        std::vector<std::string> out = manquesSous(*o);
        EXPECT_TRUE(out.empty()) << "links the template leaves empty:" << lignes(out);
    }
}

} // namespace
} // namespace pavo
