#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

class Texture;
class AudioClip;

/// A sound named by its resource path; the clip is loaded when the field is set.
struct SoundRef {
    std::string path;
    std::shared_ptr<AudioClip> clip;
};

/// An image named by its resource path. Setting the field sets the path only: the texture
/// is loaded by its user when first wanted (a sprite, when it is first drawn), so nothing
/// that is not shown yet is decoded at the start.
struct TextureRef {
    std::string path;
    std::shared_ptr<Texture> texture;
};

/// Visits the fields a component declares: its settings (set by the scene and templates)
/// and its observable state (read by the dump and by tests). One visitor serves all
/// three readers, so a field is named exactly once, in the component's `fields`.
class FieldVisitor {
public:
    enum Kind { Setting, State };
    virtual ~FieldVisitor() = default;
    virtual void field(const char* name, bool& v, Kind k) = 0;
    virtual void field(const char* name, int& v, Kind k) = 0;
    virtual void field(const char* name, float& v, Kind k) = 0;
    virtual void field(const char* name, std::string& v, Kind k) = 0;
    virtual void field(const char* name, Vec2& v, Kind k) = 0;
    virtual void field(const char* name, Vec3& v, Kind k) = 0;
    virtual void field(const char* name, Color& v, Kind k) = 0;
    virtual void field(const char* name, ObjectRef& v, Kind k) = 0;
    virtual void field(const char* name, SoundRef& v, Kind k) = 0;
    virtual void field(const char* name, TextureRef& v, Kind k) = 0;
    virtual void field(const char* name, std::vector<std::string>& v, Kind k) = 0;
    virtual void field(const char* name, std::vector<float>& v, Kind k) = 0;
    virtual void field(const char* name, std::vector<Vec2>& v, Kind k) = 0;
    virtual void field(const char* name, std::vector<SoundRef>& v, Kind k) = 0;

    /// A setting: the scene may set it, the dump shows it.
    template <class T> void operator()(const char* name, T& v) { field(name, v, Setting); }
    /// Observable state: the dump shows it, the scene cannot set it.
    template <class T> void state(const char* name, T& v) { field(name, v, State); }
};

} // namespace pavo
