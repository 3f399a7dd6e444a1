/*
 * Runs the selected tests, each in a child process when there are several. Before any test starts,
 * the listener launches this same executable once per selected test, filtered to that test, and
 * exits with the combined result, so RUN_ALL_TESTS does not go on to run them here. A child has
 * one test selected, so its listener returns at once and the test runs normally.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool PassesAlone(const testing::TestInfo& test) {
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    std::printf("%s.%s\n", test.test_suite_name(), test.name());
    // Flushed so that the name comes before the child's own output.
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0, so a crash counts as failed.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// The game keeps state for the life of the process, so when several tests are selected each is run in a
/// process of its own, as CTest does.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (suite.GetTestInfo(t)->should_run() && !PassesAlone(*suite.GetTestInfo(t))) ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? 0 : 1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
