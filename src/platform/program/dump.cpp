/*
 * Writes the state of a scene as one JSON object, in a fixed order of sections, through a single
 * JsonWriter that the helpers append to. Each helper closes what it opens, as the next section
 * continues from where it stopped. Preferences, sounds and resources come from services that the
 * scene's platform may lack, so each is tested for null first.
 */
#include "platform/program/dump.h"

#include "platform/engine/audio.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/files/field_io.h"
#include "platform/files/json.h"
#include "platform/files/prefs.h"

namespace pavo {

namespace {

// The floats are widened to double, which is exact, so no digits are lost before the writer.
void vec(JsonWriter& j, const char* k, Vec3 v) {
    j.key(k).beginArray().value(double(v.x)).value(double(v.y)).value(double(v.z)).endArray();
}
void vec(JsonWriter& j, const char* k, Vec2 v) {
    j.key(k).beginArray().value(double(v.x)).value(double(v.y)).endArray();
}
void color(JsonWriter& j, const char* k, Color c) {
    j.key(k)
        .beginArray()
        .value(double(c.r))
        .value(double(c.g))
        .value(double(c.b))
        .value(double(c.a))
        .endArray();
}

void object(JsonWriter& j, SceneObject& o) {
    j.beginObject();
    j.key("path").value(o.path());
    j.key("name").value(o.name());
    j.key("active").value(o.activeSelf());
    j.key("activeInHierarchy").value(o.activeInHierarchy());
    j.key("layer").value(o.layer());
    vec(j, "position", o.position());
    vec(j, "localPosition", o.localPosition());
    j.key("rotation").value(double(o.rotation()));
    j.key("localRotation").value(double(o.localEulerAngles().z));
    vec(j, "localScale", o.localScale());
    // An object without a Sprite has none of these keys, rather than empty ones.
    if (auto* s = o.getComponent<Sprite>()) {
        j.key("texture").value(s->texture.path);
        color(j, "color", s->color);
        vec(j, "textureOffset", s->textureOffset);
        vec(j, "textureScale", s->textureScale);
        j.key("rendererEnabled").value(s->rendererEnabled);
    }
    if (auto* t = o.getComponent<TextLabel>()) j.key("text").value(t->text);
    j.key("components").beginArray();
    for (auto& c : o.components()) {
        j.beginObject().key("type").value(c->typeName()).key("enabled").value(c->enabled());
        j.key("fields").beginObject();
        // The fields go into the object just opened; the two endObject calls after this close
        // "fields" and then the component.
        writeFields(*c, j);
        j.endObject().endObject();
    }
    j.endArray().endObject();
}

} // namespace

std::string dumpScene(Scene& scene, const std::function<void(JsonWriter&)>& serviceCalls,
                      const std::function<void(JsonWriter&)>& wallClock) {
    JsonWriter j;
    j.beginObject();
    j.key("frame").value(scene.clock().frameCount);
    j.key("time").value(scene.clock().time);
    j.key("screen").beginArray().value(scene.screenWidth()).value(scene.screenHeight()).endArray();
    j.key("objects").beginArray();
    scene.forEach([&](SceneObject& o) { object(j, o); });
    j.endArray();
    j.key("prefs").beginObject();
    // Without a preference store the object is still written, as {}.
    if (scene.platform().prefs)
        for (auto& [k, v] : scene.prefs().all()) {
            j.key(k);
            // The stored type survives: the integer 5 is written as a number, the string "5" as
            // text.
            if (auto* i = std::get_if<long long>(&v))
                j.value(*i);
            else
                j.value(std::get<std::string>(v));
        }
    j.endObject();
    j.key("sounds").beginArray();
    if (scene.platform().audio)
        for (const PlayedSound& s : scene.audio().played()) {
            j.beginObject().key("frame").value(s.frame).key("clip").value(s.clip);
            j.key("volume").value(double(s.volume));
            vec(j, "position", s.position);
            j.endObject();
        }
    j.endArray();
    // What the resource store holds and has decoded: shows that users share one decode.
    if (Resources* store = scene.platform().resources) {
        // Unlike "prefs" and "sounds", the whole "resources" key is left out when there is no
        // store.
        ResourceStats r = store->stats();
        j.key("resources").beginObject();
        j.key("pictureDecodes").value(r.pictureDecodes).key("soundDecodes").value(r.soundDecodes);
        j.key("picturesHeld").value(static_cast<long>(r.picturesHeld));
        j.key("soundsHeld").value(static_cast<long>(r.soundsHeld));
        j.endObject();
    }
    j.key("log").beginArray();
    for (const LogLine& l : Log::lines())
        j.beginObject()
            .key("frame")
            .value(l.frame)
            .key("level")
            .value(Log::levelName(l.level))
            .key("text")
            .value(l.text)
            .endObject();
    j.endArray();
    // A key needs exactly one value after it, so an empty array stands in when no callback is
    // given.
    j.key("services");
    if (serviceCalls)
        serviceCalls(j);
    else
        j.beginArray().endArray();
    // The key is written before the callback runs, so the callback must write one value; without a
    // callback the key is absent.
    if (wallClock) wallClock(j.key("wallClock"));
    j.endObject();
    return j.str() + "\n";
}

} // namespace pavo
