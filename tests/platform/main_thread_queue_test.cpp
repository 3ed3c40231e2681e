/*
 * Posts closures to a queue, from helper threads and from the main one, and checks that they run
 * only when runPosted() is called or a scene runs a frame. A helper thread works through a poster
 * taken from the queue beforehand. It is joined before any result is read, so the plain variables
 * its closures write need no lock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop/recording_services.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/scene.h"
#include "support/test_world.h"

namespace pavo {
namespace {

TEST(MainThreadQueue, WorkPostedElsewhereRunsInOrderOnlyWhenTheMainThreadAsks) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread::id> on;
    // The poster is made here, on the main thread, as the lambda is built; the helper only uses
    // its own copy.
    std::thread helper([&, poster = queue.poster()] {
        for (int i = 0; i < 3; ++i)
            poster.post([&, i] {
                ran.push_back(i);
                on.push_back(std::this_thread::get_id());
            });
    });
    // Once joined, all three posts are made, so an empty list below shows that posting alone runs
    // nothing.
    helper.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.runPosted(), 3);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    for (std::thread::id id : on)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueue, WorkPostedWhileRunningWaitsForTheNextRound) {
    MainThreadQueue queue;
    int second = 0;
    // The inner closure is posted while the round is running; taking it into the same round would
    // give a count of 2, and work that reposts itself would never let the round end.
    queue.post([&] { queue.post([&] { ++second; }); });
    EXPECT_EQ(queue.runPosted(), 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(queue.runPosted(), 1);
    EXPECT_EQ(second, 1);
}

TEST(MainThreadQueue, APosterThatOutlivesItsQueueDropsWhatItPosts) {
    // The optional lets the queue be destroyed in the middle of the test while the poster lives
    // on.
    std::optional<MainThreadQueue> queue(std::in_place);
    MainThreadQueue::Poster poster = queue->poster();
    bool ran = false;
    queue.reset();
    poster.post([&] { ran = true; }); // must neither crash nor run anywhere
    EXPECT_FALSE(ran);
}

// The scene runs what came back at the start of the next frame it runs.
TEST(MainThreadQueue, TheSceneRunsWhatCameBackAtTheStartOfTheFrame) {
    test::TestWorld w;
    Scene& scene = w.makeScene();
    long frameSeen = -1;
    std::thread([&, poster = w.services.mainThread().poster()] {
        poster.post([&] { frameSeen = scene.clock().frameCount; });
    }).join();
    EXPECT_EQ(frameSeen, -1);
    w.frame();
    // The first frame still counts as number 0 when the posted work runs.
    EXPECT_EQ(frameSeen, 0);
}

} // namespace
} // namespace pavo
