// The resources the program ships (resources/ of the repository, made by
// tools/make_resources.py): the dictionary covers every recognition key, every entry's image
// and sound load, the shape outlines make physics shapes and match their pictures.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "composition/forme_types.h"
#include "dictionary/dictionnaire.h"
#include "platform/engine/audio.h"
#include "platform/engine/collider.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/platform.h"
#include "platform/engine/polygon.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "platform/files/scene_loader.h"
#include "platform/media/sdl_audio.h"
#include "recognition/cle.h"
#include "recognition/phrase_manager.h"
#include "translation/trad_manager.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;

const std::string kResources = std::string(PAVO_SOURCE_DIR) + "/resources";

// Every key the recognition can build: each kind at each place and each of its four turns,
// through the reduction by the kind's symmetry.
std::set<std::string> everyKey() {
    std::set<std::string> keys;
    for (std::string_view forme : LesFormes)
        for (const char* pos : {"Bas", "Haut"})
            for (int r = 0; r < 4; ++r)
                keys.insert(construitCle(forme, r, pos, 0).nom);
    return keys;
}

std::vector<std::string> filesUnder(const std::string& folder, const std::string& ext) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kResources + "/" + folder))
        if (e.path().extension() == ext) names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The warning and error lines of the log, one a line, for a failure message; with `about`,
// only the lines that name one of those words.
std::string warningsAndErrors(std::vector<std::string> about = {}) {
    std::string out;
    for (const LogLine& l : Log::lines()) {
        bool named = about.empty() || std::any_of(about.begin(), about.end(), [&](auto& w) {
                         return l.text.find(w) != std::string::npos;
                     });
        if (l.level != LogLevel::Info && named) out += l.text + "\n";
    }
    return out;
}

// A scene on the shipped resources, with the real audio layer (dummy driver in tests).
class ShippedResources : public ::testing::Test {
protected:
    void SetUp() override {
        platform_.resources = &res_;
        platform_.audio = &audio_;
        scene_ = std::make_unique<Scene>(platform_);
    }
    void TearDown() override { scene_.reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene_->frame(1 / 60.f, Input{});
    }

    SdlAudio audio_;
    Resources res_{kResources, &audio_};
    Platform platform_;
    std::unique_ptr<Scene> scene_;
};

TEST_F(ShippedResources, DictionaryHasOneEntryPerKeyWithImageAndSound) {
    const Dictionnaire& dico = *scene_->create("Dictionnaire").addComponent<Dictionnaire>();
    frames(60); // one entry prepared per frame
    ASSERT_TRUE(dico.dictionnaire) << "the shipped dictionary did not load";
    EXPECT_FALSE(dico.chargement_en_cours);
    const std::vector<FormeXML>& formes = dico.dictionnaire->Formes;

    const std::set<std::string> keys = everyKey();
    EXPECT_EQ(keys.size(), 50u);
    ASSERT_EQ(formes.size(), keys.size());
    std::set<std::string> noms;
    for (const FormeXML& f : formes) {
        ASSERT_TRUE(f.nom);
        EXPECT_TRUE(noms.insert(*f.nom).second) << "two entries for " << *f.nom;
        EXPECT_TRUE(keys.count(*f.nom)) << *f.nom << " is no key the recognition builds";
    }
    for (const std::string& key : keys) {
        const FormeXML* f = dico.trouveDansLeDico(key);
        ASSERT_NE(f, nullptr) << "no entry for " << key;
        EXPECT_NE(dico.trouveLeFichierPNG(f, -1), nullptr) << key;
        EXPECT_NE(dico.trouveLeFichierSON(f), nullptr) << key;
        for (const DessinBonusXML& b : f->DessinsBonus) {
            ASSERT_TRUE(b.png) << key;
            EXPECT_NE(res_.texture("Dessin_png/" + *b.png), nullptr) << key << " " << *b.png;
        }
    }
    // No fallback: neither the loader nor the store complained about the dictionary, an
    // image or a sound (the translations are not this test's business).
    EXPECT_EQ(warningsAndErrors({"dictionnaire", "dictionary", "Dessin_png", "Sons"}), "");
}

TEST_F(ShippedResources, BonusDrawingsCoverTenEntriesAndUseTheWall) {
    auto root = RootXML::LoadFromText(res_.text("dictionnaire").value_or(""));
    ASSERT_TRUE(root);
    int withBonus = 0, withWall = 0;
    for (const FormeXML& f : root->Formes) {
        withBonus += !f.DessinsBonus.empty();
        for (const DessinBonusXML& b : f.DessinsBonus)
            if (b.png == "mur") {
                ++withWall;
                // Without a width the wall is stretched to a hundredth: invisible.
                EXPECT_GT(b.scalex, 0) << *f.nom;
            }
    }
    EXPECT_GE(withBonus, 10);
    EXPECT_GE(withWall, 1);
}

TEST_F(ShippedResources, DrawingImagesAreMultiplesOfFourAndFitTheMemoryBudget) {
    for (const std::string& name : filesUnder("Dessin_png", ".png")) {
        auto t = res_.texture("Dessin_png/" + name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->width() % 4, 0) << name;
        EXPECT_EQ(t->height() % 4, 0) << name;
    }
    auto root = RootXML::LoadFromText(res_.text("dictionnaire").value_or(""));
    ASSERT_TRUE(root);
    std::size_t bytes = 0;
    for (const FormeXML& f : root->Formes) {
        auto t = res_.texture("Dessin_png/" + f.png.value_or(""));
        ASSERT_NE(t, nullptr);
        bytes += t->pixels().size();
    }
    EXPECT_LE(bytes, 64u * 1000 * 1000);
}

TEST_F(ShippedResources, EverySoundLoadsAndIsShort) {
    const std::vector<std::string> names = filesUnder("Sons", ".wav");
    EXPECT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        auto clip = res_.sound("Sons/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->seconds(), 0.3f) << name;
        EXPECT_LE(clip->seconds(), 1.5f) << name;
    }
    EXPECT_NE(res_.texture("Divers_png/vide"), nullptr);
    EXPECT_EQ(warningsAndErrors(), "");
}

// Every drawing says its name: each drawing image of the dictionary has a name in both
// translation files and a voice clip in both languages, and so has every help and tutorial
// message a child is shown and the line of every question a child meets.
TEST_F(ShippedResources, EveryDrawingAndMessageHasItsWordsAndItsVoiceInBothLanguages) {
    const Dictionnaire& dico = *scene_->create("Dictionnaire").addComponent<Dictionnaire>();
    frames(60);
    ASSERT_TRUE(dico.dictionnaire);
    std::set<std::string> cles;
    for (const FormeXML& f : dico.dictionnaire->Formes)
        if (f.png) cles.insert(_phraseManager::cleDuNom(*f.png));
    EXPECT_GE(cles.size(), 45u) << "nearly one image an entry";
    for (const char* message :
         {"photo_not_enough", "send_no_image", "album_vide", "tuto_take", "tuto_tap", "tuto_side",
          "tuto_color", "tuto_tablet", "tuto_end", "tuto_menu", "nouveau_dessin_voix",
          "supprimer_dessin_voix", "ouvrir_dessin_voix", "apropos_noter_voix"})
        cles.insert(message);
    for (const char* langue : {"FRENCH", "ENGLISH"}) {
        std::ifstream in(kResources + "/Traductions/" + langue + ".txt");
        std::stringstream texte;
        texte << in.rdbuf();
        std::map<std::string, std::string> table;
        for (const auto& [cle, valeur] : TradManager::parse(texte.str()))
            table.emplace(cle, valeur);
        for (const std::string& cle : cles) {
            SCOPED_TRACE(std::string(langue) + " " + cle);
            EXPECT_FALSE(table[cle].empty());
            auto clip = res_.sound(std::string("Sons/Voix/") + langue + "/" + cle);
            ASSERT_NE(clip, nullptr);
            EXPECT_GE(clip->seconds(), 0.4f);
            EXPECT_LE(clip->seconds(), 8.f);
        }
    }
    EXPECT_EQ(warningsAndErrors({"Voix"}), "");
}

// The outline of each kind, read from its template.
std::vector<Vec2> outlineOf(Scene& scene, std::string_view forme) {
    SceneObject* o = instantiate(scene, "Forme_collider/collider" + std::string(forme));
    if (!o) return {};
    auto* c = o->getComponent<PolygonCollider>();
    return c ? c->path : std::vector<Vec2>{};
}

// The path turned counter-clockwise by quarter turns about the shape's centre.
std::vector<Vec2> turned(std::vector<Vec2> path, int quarterTurns) {
    for (Vec2& p : path)
        for (int i = 0; i < quarterTurns; ++i)
            p = {-p.y, p.x};
    return path;
}

TEST_F(ShippedResources, OutlinesAreSimpleAndSplitIntoPhysicsPieces) {
    // The smallest scale a shape with an outline takes: the tunnel in the palette.
    const float smallest = 2.125f * 0.6f;
    for (std::string_view forme : LesFormes) {
        SCOPED_TRACE(std::string(forme));
        const std::vector<Vec2> path = outlineOf(*scene_, forme);
        ASSERT_GE(path.size(), 3u);
        EXPECT_TRUE(isSimple(path));
        std::string reason;
        auto pieces = convexPieces(path, b2_maxPolygonVertices, &reason);
        ASSERT_TRUE(pieces) << reason;
        double area = 0;
        for (const std::vector<Vec2>& piece : *pieces) {
            EXPECT_TRUE(isConvex(piece));
            EXPECT_LE(piece.size(), std::size_t(b2_maxPolygonVertices));
            // No corner so close to another that Box2D would weld them, at the smallest scale.
            for (std::size_t i = 0; i < piece.size(); ++i)
                for (std::size_t j = i + 1; j < piece.size(); ++j) {
                    float dx = piece[i].x - piece[j].x, dy = piece[i].y - piece[j].y;
                    EXPECT_GT(std::hypot(dx, dy) * smallest, b2_linearSlop);
                }
            area += signedArea(piece);
        }
        EXPECT_NEAR(area, std::abs(signedArea(path)), 1e-4 * area);
    }
}

TEST_F(ShippedResources, OutlinesMakeBodiesOnTheSheet) {
    for (std::string_view forme : LesFormes) {
        SceneObject* o = instantiate(*scene_, "Forme_collider/collider" + std::string(forme));
        ASSERT_NE(o, nullptr) << forme;
        o->setLocalScale({2.5f, 2.5f, 1});
        frames(1);
        EXPECT_TRUE(scene_->physics().hasBody(*o)) << forme;
        EXPECT_FALSE(o->getComponent<PolygonCollider>()->pieces().empty()) << forme;
    }
    EXPECT_EQ(warningsAndErrors(), "");
}

// The alpha of a picture at a point in the shape's local units, the picture spanning
// (second extent / 10) x (first extent / 10) around the origin.
int alphaAt(Texture& t, Vec2 size, Vec2 p) {
    int x = int(std::floor((p.x / size.x + 0.5f) * float(t.width())));
    int y = int(std::floor((0.5f - p.y / size.y) * float(t.height())));
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return 0;
    return t.pixels()[(std::size_t(y) * std::size_t(t.width()) + std::size_t(x)) * 4 + 3];
}

TEST_F(ShippedResources, PicturesMatchTheSizeTableAndTheirOutlines) {
    for (int k = 0; k < kNombreDeFormes; ++k) {
        const std::string forme(LesFormes[std::size_t(k)]);
        SCOPED_TRACE(forme);
        auto t = res_.texture("Forme_png/f_" + forme);
        ASSERT_NE(t, nullptr);
        // At scale 1 the picture is (second / 10) wide and (first / 10) high.
        const Vec2 size{LesFormesTaille[std::size_t(k)].y / 10,
                        LesFormesTaille[std::size_t(k)].x / 10};
        const float ratio = size.x / size.y;
        EXPECT_NEAR(float(t->width()) / float(t->height()), ratio, 0.01f * ratio);
        const std::vector<Vec2> path = outlineOf(*scene_, forme);
        ASSERT_GE(path.size(), 3u);
        // Opaque inside the outline, transparent a little outside it, over a grid of points.
        int inside = 0, outside = 0;
        for (float y = -size.y / 2; y <= size.y / 2; y += 0.01f)
            for (float x = -size.x / 2; x <= size.x / 2; x += 0.01f) {
                Vec2 p{x, y};
                if (!containsPoint(path, p, 0.02f)) {
                    ++outside;
                    EXPECT_LT(alphaAt(*t, size, p), 40) << x << " " << y;
                    continue;
                }
                // Deep inside: farther from the border than the outline's sampling error.
                bool deep = true;
                for (Vec2 d : {Vec2{0.02f, 0}, Vec2{-0.02f, 0}, Vec2{0, 0.02f}, Vec2{0, -0.02f}})
                    deep = deep && containsPoint(path, {x + d.x, y + d.y}, 0);
                if (!deep) continue;
                ++inside;
                EXPECT_GT(alphaAt(*t, size, p), 220) << x << " " << y;
            }
        EXPECT_GT(inside, 50);
        EXPECT_GT(outside, 0);
    }
}

// Where the reduction shows a turn as another turn (mirrored or not), the outline at the
// first turn must cover the same ground as the outline at the reduced turn, flipped as the
// drawing is flipped; otherwise the drawing made for the reduced turn would not fit.
TEST_F(ShippedResources, ReducedTurnsLookLikeTheTurnsTheyAreShownAs) {
    for (std::string_view forme : LesFormes) {
        const std::vector<Vec2> path = outlineOf(*scene_, forme);
        ASSERT_GE(path.size(), 3u) << forme;
        for (const char* pos : {"Bas", "Haut"})
            for (int r = 0; r < 4; ++r) {
                RotationReduite red = reduitRotation(forme, r, pos);
                if (red.rotation == r && !red.symetrieHorizontal) continue;
                SCOPED_TRACE(std::string(forme) + " " + pos + " " + std::to_string(r));
                const std::vector<Vec2> a = turned(path, r);
                std::vector<Vec2> b = turned(path, red.rotation);
                if (red.symetrieHorizontal) // the drawing is flipped left to right on the screen
                    for (Vec2& p : b)
                        p.x = -p.x;
                int differ = 0, total = 0;
                for (float y = -0.6f; y <= 0.6f; y += 0.015f)
                    for (float x = -0.6f; x <= 0.6f; x += 0.015f) {
                        bool inA = containsPoint(a, {x, y}, 0), inB = containsPoint(b, {x, y}, 0);
                        total += inA || inB;
                        differ += inA != inB;
                    }
                ASSERT_GT(total, 0);
                EXPECT_LT(double(differ) / total, 0.02);
            }
    }
}

} // namespace
} // namespace pavo
