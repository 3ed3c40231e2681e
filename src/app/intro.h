#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The intro object: a cover in front of the whole scene while the intro video plays. At
/// the video's end (or at the third tap on the cover) it counts the launch and shows the
/// drawing screen, or, every fourth launch, the rating page of the about window.
class _intro : public Component {
    PAVO_COMPONENT(_intro)
public:
    /// Resource file of the intro video, under the resources folder.
    static constexpr const char* kVideo = "intro-16-9-android.mp4";
    /// Preference key of the launch counter (absent means 0).
    static constexpr const char* kNombreDePartie = "nombreDePartie";
    /// The most launches counted: a store holding more is damaged, and one more must fit.
    static constexpr int kPartiesAuPlus = 1'000'000;
    /// Seconds the sheet takes to rise into place when the drawing screen appears.
    static constexpr float kMonteeFeuille = 2;

    bool DEBUG_skip_intro = false; ///< start without the video (scene setting, --skip-intro)
    int clic = 0;                  ///< pointer releases counted on the cover
    ObjectRef menu, tuto, feuille, fenetres;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the objects it works with, comes in front of everything and plays the video.
    void start() override;
    /// A release over the cover: the third one starts at once.
    void onPointerUp() override;
    /// Watches the video: when it has ended, "finDeLaVideo" at the end of the frame.
    void update() override;
    /// While its video plays: its end is seen by looking each frame.
    bool needsFrames() const override { return videoEnCours_; }
    /// A video still playing ends with the cover.
    void onDestroy() override;

    /// Starts the video at `videoPath`, which plays while the scene runs (taps on the
    /// cover and keys still count); "finDeLaVideo" follows its end. In skip mode only
    /// waits 1 s.
    void PlayVideo(const std::string& videoPath);
    /// The video ended: counts the launch and chooses the route.
    void finDeLaVideo();
    /// Counts the launch; shows the drawing screen, or the rating popup 1 s later on every
    /// fourth launch.
    void afficher_popup();
    /// Shows the drawing screen: the main button pops in, the sheet rises, the palette
    /// fills; then the intro object goes.
    void start_sans_popup();
    /// Opens the about window on its rating page and lets the main button close it.
    void popup_noter();

private:
    bool pointeurSurLaCouverture() const;
    void finDeLaVideoEnFinDeFrame();
    void arreteLaVideo();
    bool lance_ = false;        ///< afficher_popup ran: later taps or the video's end do nothing
    bool videoEnCours_ = false; ///< our video was started and its end not yet seen
};

} // namespace pavo
