#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace {

// Every test starts with a quiet, empty log, so that a test reads only its own lines and
// the runner's output is not buried under the lines a test provokes on purpose.
class QuietLog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        pavo::Log::setEcho(false);
        pavo::Log::clear();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new QuietLog);
    return RUN_ALL_TESTS();
}
