// bounce-record as a user meets it: what it says and returns for bad arguments, that it writes
// the same bytes every time, and that a recording that fails or is stopped leaves nothing
// half-written behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "record_run.h"

namespace bounce::testing {
namespace {

constexpr const char* kUsage =
    "usage: bounce-record <bounce9|bounce15|bounce3|bouncewide> --out DIR [--steps N] [--kind K] "
    "[--left D] [--right D] [--left-dot S] [--right-dot S] [--speed V] [--background RRGGBB] "
    "[--transfer-test] [--depth 32|16|15] [--video FILE.mkv [--refresh HZ]]";

struct BadArguments {
    std::string name;
    std::vector<std::string> arguments;
    // A word that the one-line reason must contain.
    std::string reason;
};

// Failures name the case, not its bytes.
void PrintTo(const BadArguments& c, std::ostream* out) {
    *out << c.name;
}

// The help: the usage line, and the line of the two questions.
const std::string kHelp = std::string(kUsage) + "\n       bounce-record --help | --version\n";

class Refuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(Refuses, WithAReasonAndTheUsageLineAndExitCode2AndWritesNothing) {
    ScratchFolder scratch;
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments) {
        // "OUT" stands for the output folder in the scratch folder, "OUT/x" for a path in it.
        arguments.push_back(argument.starts_with("OUT")
                                ? (scratch / "out").string() + argument.substr(3)
                                : argument);
    }
    const Outcome outcome = runRecord(arguments);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 2);
    const std::string prefix = "bounce-record: ";
    ASSERT_EQ(outcome.err.substr(0, prefix.size()), prefix) << outcome.err;
    const std::size_t lineEnd = outcome.err.find('\n');
    EXPECT_NE(outcome.err.substr(0, lineEnd).find(GetParam().reason), std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.err.substr(lineEnd + 1), std::string(kUsage) + "\n");
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(folderContents(scratch.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, Refuses,
    ::testing::Values(
        BadArguments{"no_program", {"--out", "OUT"}, "which program's frames to record?"},
        BadArguments{"unknown_program", {"bounce7", "--out", "OUT"}, "bounce7"},
        // Names with control characters are said escaped, on the one line.
        BadArguments{
            "program_with_newline", {"bounce\n7", "--out", "OUT"}, "program \"bounce\\n7\""},
        BadArguments{"option_with_escape_sequence",
                     {"bounce9", "--out", "OUT", "--\x1b[31mred"},
                     "unknown option --\\e[31mred"},
        BadArguments{"choice_with_tab",
                     {"bounce9", "--out", "OUT", "--left", "hori\tzontal"},
                     "--left \"hori\\tzontal\""},
        BadArguments{"two_programs", {"bounce9", "bounce3", "--out", "OUT"}, "bounce3"},
        BadArguments{"no_out", {"bounce9"}, "--out"},
        BadArguments{"out_without_value", {"bounce9", "--out"}, "--out"},
        BadArguments{"unknown_option", {"bounce9", "--out", "OUT", "--colour", "1"}, "--colour"},
        BadArguments{
            "option_twice", {"bounce9", "--out", "OUT", "--left", "1", "--left", "2"}, "twice"},
        BadArguments{
            "flag_with_value", {"bounce9", "--out", "OUT", "--transfer-test=1"}, "--transfer-test"},
        BadArguments{"no_steps", {"bounce9", "--out", "OUT", "--steps", "0"}, "--steps"},
        BadArguments{"too_many_steps", {"bounce9", "--out", "OUT", "--steps", "100000"}, "--steps"},
        BadArguments{
            "steps_not_a_number", {"bounce9", "--out", "OUT", "--steps", "6e2"}, "--steps"},
        BadArguments{
            "speed_above_the_track_bar", {"bounce9", "--out", "OUT", "--speed", "11"}, "--speed"},
        BadArguments{"negative_speed", {"bounce9", "--out", "OUT", "--speed", "-1"}, "--speed"},
        BadArguments{"direction_not_offered",
                     {"bounce9", "--out", "OUT", "--left", "nach oben"},
                     "nach oben"},
        BadArguments{"direction_index_past_the_list",
                     {"bounce9", "--out", "OUT", "--right", "8"},
                     "--right"},
        BadArguments{"bouncewide_has_five_directions",
                     {"bouncewide", "--out", "OUT", "--left", "5"},
                     "--left"},
        BadArguments{"bouncewide_has_no_diagonal",
                     {"bouncewide", "--out", "OUT", "--right", "zuf\xC3\xA4llig"},
                     "--right"},
        BadArguments{
            "bouncewide_has_no_kind", {"bouncewide", "--out", "OUT", "--kind", "0"}, "--kind"},
        BadArguments{"bouncewide_has_no_dot_size",
                     {"bouncewide", "--out", "OUT", "--left-dot", "klein"},
                     "--left-dot"},
        BadArguments{"bouncewide_has_no_background",
                     {"bouncewide", "--out", "OUT", "--background", "FFFFFF"},
                     "--background"},
        BadArguments{"bouncewide_has_no_transfer_test",
                     {"bouncewide", "--out", "OUT", "--transfer-test"},
                     "--transfer-test"},
        BadArguments{
            "dot_size_unknown", {"bounce15", "--out", "OUT", "--left-dot", "riesig"}, "riesig"},
        BadArguments{"background_too_short",
                     {"bounce9", "--out", "OUT", "--background", "FFF"},
                     "--background"},
        BadArguments{"background_not_hexadecimal",
                     {"bounce9", "--out", "OUT", "--background", "GG0000"},
                     "--background"},
        BadArguments{"depth_24", {"bounce9", "--out", "OUT", "--depth", "24"}, "--depth"},
        BadArguments{"depth_30", {"bounce9", "--out", "OUT", "--depth", "30"}, "--depth"},
        BadArguments{
            "refresh_without_video", {"bounce9", "--out", "OUT", "--refresh", "60"}, "--video"},
        BadArguments{"refresh_zero",
                     {"bounce9", "--out", "OUT", "--video", "OUT.mkv", "--refresh", "0"},
                     "--refresh"},
        // The video and the folder must lie apart: refused before anything is written.
        BadArguments{"video_is_the_folder",
                     {"bounce9", "--out", "OUT", "--video", "OUT"},
                     "out\" name the same place; give the video a name outside the folder"},
        BadArguments{"video_is_the_folder_written_otherwise",
                     {"bounce9", "--out", "OUT", "--video", "OUT/../out//./"},
                     "out/../out//./\" name the same place"},
        BadArguments{"video_is_the_positions_file",
                     {"bounce9", "--out", "OUT", "--video", "OUT/positions.csv"},
                     "positions.csv\" lies inside the folder --out"},
        BadArguments{"video_is_the_growing_positions_file",
                     {"bounce9", "--out", "OUT", "--video", "OUT/.positions.csv.partial"},
                     ".positions.csv.partial\" lies inside the folder --out"},
        BadArguments{"video_is_a_frame",
                     {"bounce9", "--out", "OUT", "--video", "OUT/frame-00001.png"},
                     "frame-00001.png\" lies inside the folder --out"},
        BadArguments{"video_in_the_folder",
                     {"bounce9", "--out", "OUT", "--video", "OUT/run.mkv"},
                     "run.mkv\" lies inside the folder --out"},
        BadArguments{"folder_inside_the_video",
                     {"bounce9", "--out", "OUT/frames", "--video", "OUT"},
                     "frames\" lies inside --video"}),
    [](const ::testing::TestParamInfo<BadArguments>& info) { return info.param.name; });

TEST(Help, PrintsTheUsageLineAndTheQuestionsAndSucceeds) {
    const Outcome outcome = runRecord({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, kHelp);
    EXPECT_EQ(outcome.err, "");
}

TEST(Version, PrintsTheNameAndTheVersionOfItsPackageAndSucceeds) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"},
          std::vector<std::string>{"bounce9", "--version"}}) {
        const Outcome outcome = runRecord(arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "bounce-record 1.0.3\n");
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(Usage, WithoutArgumentsItSaysItsUsageLineAndEndsWithExitCode2) {
    const Outcome outcome = runRecord({});
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, std::string(kUsage) + "\n");
    EXPECT_EQ(outcome.out, "");
}

// One line why, the usage line, exit code 2 and everything in the scratch folder as it was.
void expectRefusedAsOverlap(const Outcome& outcome, const std::string& reason) {
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, "bounce-record: " + reason + "\n" + kUsage + "\n");
    EXPECT_EQ(outcome.out, "");
}

// An empty folder that is there already, named as the video too: refused before anything is
// written, the folder left empty where it was.
TEST(Output, AnEmptyFolderNamedAsTheVideoTooIsLeftAsItWas) {
    ScratchFolder scratch;
    const std::string folder = (scratch / "v2").string();
    std::filesystem::create_directory(folder);
    expectRefusedAsOverlap(
        runRecord({"bounce9", "--out", folder, "--steps", "2", "--video", folder}),
        "--out \"" + folder + "\" and --video \"" + folder +
            "\" name the same place; give the video a name outside the folder");
    EXPECT_EQ(folderContents(scratch.path()), (std::vector<std::string>{"v2"}));
    EXPECT_TRUE(folderContents(folder).empty());
}

// The folder named through a symbolic link, the video through the folder's own name: the same
// folder, which the recording would write and, failing, empty again.
TEST(Output, AVideoInTheFolderNamedThroughALinkIsRefused) {
    ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "frames");
    std::filesystem::create_directory_symlink(scratch / "frames", scratch / "link");
    const std::string video = (scratch / "frames" / "positions.csv").string();
    const std::string folder = (scratch / "link").string();
    expectRefusedAsOverlap(
        runRecord({"bounce9", "--out", folder, "--steps", "2", "--video", video}),
        "--video \"" + video + "\" lies inside the folder --out \"" + folder +
            "\"; give the video a name outside it");
    EXPECT_EQ(folderContents(scratch.path()), (std::vector<std::string>{"frames", "link"}));
    EXPECT_TRUE(folderContents(scratch / "frames").empty());
}

// Beside the folder, under a name that starts as the folder's does and named through the folder
// and "..", the video is written.
TEST(Output, AVideoBesideTheFolderIsWritten) {
    ScratchFolder scratch;
    const Outcome outcome =
        runRecord({"bounce3", "--out", (scratch / "run").string(), "--steps", "2", "--video",
                   (scratch / "run" / ".." / "run.mkv").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(folderContents(scratch.path()), (std::vector<std::string>{"run", "run.mkv"}));
}

// Every file of two recordings of the same run, the video included, byte for byte. A
// recording that is not long says nothing.
TEST(Output, IsTheSameOnEveryRun) {
    ScratchFolder scratch;
    for (const char* run : {"a", "b"}) {
        const Outcome outcome =
            runRecord({"bouncewide", "--out", (scratch / run).string(), "--steps", "6", "--left",
                       "horizontal", "--right", "vertikal", "--speed", "9", "--video",
                       (scratch / (std::string(run) + ".mkv")).string()});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.out, "");
    }
    const std::vector<std::string> names = folderContents(scratch / "a");
    EXPECT_EQ(names, (std::vector<std::string>{
                         "frame-00001.png", "frame-00002.png", "frame-00003.png", "frame-00004.png",
                         "frame-00005.png", "frame-00006.png", "positions.csv"}));
    EXPECT_EQ(folderContents(scratch / "b"), names);
    for (const std::string& name : names) {
        EXPECT_TRUE(readFile(scratch / "a" / name) == readFile(scratch / "b" / name)) << name;
    }
    EXPECT_TRUE(readFile(scratch / "a.mkv") == readFile(scratch / "b.mkv"));
    EXPECT_FALSE(readFile(scratch / "a.mkv").empty());
}

// Waits for a file to appear, as long as `seconds`.
bool appears(const std::filesystem::path& path, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(path)) {
            return true;
        }
        ::usleep(10000);
    }
    return false;
}

// A clear reason, exit code 1, and nothing left of the recording.
void expectFailedCleanly(const Outcome& outcome, const std::string& reason) {
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err.rfind("bounce-record: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find(reason), std::string::npos) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
}

TEST(Output, AFolderThatCannotBeMadeEndsWithAReasonAndExitCode1) {
    ScratchFolder scratch;
    std::ofstream(scratch / "file") << "a file, not a folder";
    const Outcome outcome =
        runRecord({"bounce9", "--out", (scratch / "file" / "out").string(), "--steps", "2"});
    expectFailedCleanly(outcome, (scratch / "file" / "out").string());
    EXPECT_EQ(folderContents(scratch.path()), (std::vector<std::string>{"file"}));
}

// A folder named with control characters is named escaped, on the one line of the reason.
TEST(Output, AFolderNamedWithControlCharactersIsNamedEscaped) {
    ScratchFolder scratch;
    std::ofstream(scratch / "file") << "a file, not a folder";
    const Outcome outcome = runRecord(
        {"bounce9", "--out", (scratch / "file" / "a\nb\x1b[2J").string(), "--steps", "2"});
    expectFailedCleanly(outcome, "cannot make the folder " + (scratch / "file").string() +
                                     "/a\\nb\\e[2J: Not a directory");
    EXPECT_EQ(folderContents(scratch.path()), (std::vector<std::string>{"file"}));
}

// Frames of an earlier, longer recording would pass for frames of this one.
TEST(Output, AFolderThatHoldsFilesIsLeftAsItWas) {
    ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "out");
    std::ofstream(scratch / "out" / "frame-00009.png") << "earlier";
    const Outcome outcome = runRecord({"bounce9", "--out", (scratch / "out").string()});
    expectFailedCleanly(outcome, "already holds files");
    EXPECT_EQ(folderContents(scratch / "out"), (std::vector<std::string>{"frame-00009.png"}));
    EXPECT_EQ(readFile(scratch / "out" / "frame-00009.png"), "earlier");
}

TEST(Output, AnEmptyFolderIsUsedAndKeptIfTheRecordingFails) {
    ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "out");
    const Outcome outcome = runRecord({"bounce9", "--out", (scratch / "out").string(), "--steps",
                                       "2", "--video", (scratch / "missing" / "run.mkv").string()});
    expectFailedCleanly(outcome, (scratch / "missing" / "run.mkv").string());
    EXPECT_TRUE(folderContents(scratch / "out").empty());
}

// A disk that fills up in the middle of a recording: every write past 200 kB fails, as on a
// full disk.
TEST(Output, AWriteThatFailsHalfWayLeavesNothingBehind) {
    ScratchFolder scratch;
    const Outcome outcome =
        runRecord({"bouncewide", "--out", (scratch / "out").string(), "--steps", "40", "--left",
                   "keine", "--video", (scratch / "run.mkv").string()},
                  200 * 1024);
    expectFailedCleanly(outcome, "File too large");
    EXPECT_TRUE(folderContents(scratch.path()).empty());
}

// The video that could not be written is named on the one line of the reason, its control
// characters escaped; at 200 kB the video fills the disk before the frames do.
TEST(Output, AVideoNamedWithControlCharactersThatCannotBeWrittenIsNamedEscaped) {
    ScratchFolder scratch;
    const Outcome outcome =
        runRecord({"bouncewide", "--out", (scratch / "out").string(), "--steps", "40", "--left",
                   "keine", "--video", (scratch / "run\n\x1b[2J.mkv").string()},
                  200 * 1024);
    expectFailedCleanly(outcome, "cannot write the video " + scratch.path().string() +
                                     "/run\\n\\e[2J.mkv: writing: File too large");
    EXPECT_TRUE(folderContents(scratch.path()).empty());
}

// What has the video's name already, of whatever kind, is refused and left exactly as it was:
// the same kind, the same inode, the same content or target. No folder is made either.
enum class Existing { File, Link, DanglingLink, Pipe, Folder };

struct ExistingCase {
    const char* name;
    Existing kind;
};

// Failures name the case, not its bytes.
void PrintTo(const ExistingCase& c, std::ostream* out) {
    *out << c.name;
}

class ExistingVideo : public ::testing::TestWithParam<ExistingCase> {};

TEST_P(ExistingVideo, IsRefusedWithExitCode1AndLeftAsItWas) {
    ScratchFolder scratch;
    const std::filesystem::path video = scratch / "run.mkv";
    std::ofstream(scratch / "target") << "the file a link points to";
    switch (GetParam().kind) {
        case Existing::File:
            std::ofstream(video) << "an earlier video";
            break;
        case Existing::Link:
            std::filesystem::create_symlink(scratch / "target", video);
            break;
        case Existing::DanglingLink:
            std::filesystem::create_symlink(scratch / "nowhere", video);
            break;
        case Existing::Pipe:
            ASSERT_EQ(::mkfifo(video.c_str(), 0600), 0);
            break;
        case Existing::Folder:
            std::filesystem::create_directory(video);
            break;
    }
    struct stat before {};
    ASSERT_EQ(::lstat(video.c_str(), &before), 0);
    const std::vector<std::string> contentsBefore = folderContents(scratch.path());

    const Outcome outcome = runRecord({"bounce9", "--out", (scratch / "out").string(), "--steps",
                                       "2", "--video", video.string()});
    expectFailedCleanly(outcome, video.string() + " already exists");

    struct stat after {};
    ASSERT_EQ(::lstat(video.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(folderContents(scratch.path()), contentsBefore);
    EXPECT_EQ(readFile(scratch / "target"), "the file a link points to");
    switch (GetParam().kind) {
        case Existing::File:
            EXPECT_EQ(readFile(video), "an earlier video");
            break;
        case Existing::Link:
            EXPECT_EQ(std::filesystem::read_symlink(video), scratch / "target");
            break;
        case Existing::DanglingLink:
            EXPECT_EQ(std::filesystem::read_symlink(video), scratch / "nowhere");
            EXPECT_FALSE(std::filesystem::exists(scratch / "nowhere"));
            break;
        case Existing::Pipe:
            EXPECT_TRUE(S_ISFIFO(after.st_mode));
            break;
        case Existing::Folder:
            EXPECT_TRUE(std::filesystem::is_empty(video));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExistingVideo,
                         ::testing::Values(ExistingCase{"File", Existing::File},
                                           ExistingCase{"SymbolicLink", Existing::Link},
                                           ExistingCase{"DanglingLink", Existing::DanglingLink},
                                           ExistingCase{"Fifo", Existing::Pipe},
                                           ExistingCase{"Folder", Existing::Folder}),
                         [](const auto& info) { return std::string(info.param.name); });

// positions.csv is the completion record: it takes its name only once every frame and the
// video are complete, so a recording killed on the spot, as by a power failure, has none.
TEST(Output, ARecordingKilledOnTheSpotHasNoPositionsFile) {
    ScratchFolder scratch;
    RecordProcess process({"bouncewide", "--out", (scratch / "out").string(), "--steps", "99999",
                           "--left", "horizontal", "--video", (scratch / "run.mkv").string()});
    ASSERT_TRUE(appears(scratch / "out" / "frame-00003.png", 60));
    ::kill(process.pid(), SIGKILL);
    const Outcome outcome = process.wait();
    EXPECT_EQ(outcome.signal, SIGKILL);
    EXPECT_TRUE(std::filesystem::exists(scratch / "out" / "frame-00001.png"));
    EXPECT_FALSE(std::filesystem::exists(scratch / "out" / "positions.csv"));
    EXPECT_FALSE(std::filesystem::exists(scratch / "run.mkv"));
}

TEST(Output, ACompleteRecordingHasItsPositionsFileAndNothingHidden) {
    ScratchFolder scratch;
    const Outcome outcome = runRecord({"bounce3", "--out", (scratch / "out").string(), "--steps",
                                       "3", "--video", (scratch / "run.mkv").string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(folderContents(scratch / "out"),
              (std::vector<std::string>{"frame-00001.png", "frame-00002.png", "frame-00003.png",
                                        "positions.csv"}));
    EXPECT_EQ(folderContents(scratch.path()), (std::vector<std::string>{"out", "run.mkv"}));
}

class StoppedFromOutside : public ::testing::TestWithParam<int> {};

// Whatever signal would end it, the recording ends between two steps, takes away what it wrote,
// its hidden files too, and ends as the signal would have ended it.
TEST_P(StoppedFromOutside, ARecordingLeavesNothingBehind) {
    ScratchFolder scratch;
    RecordProcess process({"bouncewide", "--out", (scratch / "out").string(), "--steps", "99999",
                           "--left", "horizontal", "--video", (scratch / "run.mkv").string()});
    ASSERT_TRUE(appears(scratch / "out" / "frame-00002.png", 60));
    ::kill(process.pid(), GetParam());
    const Outcome outcome = process.wait();
    EXPECT_EQ(outcome.signal, GetParam());
    EXPECT_NE(outcome.err.find("nothing was kept"), std::string::npos) << outcome.err;
    EXPECT_TRUE(folderContents(scratch.path()).empty());
}

// All but SIGQUIT, whose ending would leave a core file wherever the user has them dumped.
INSTANTIATE_TEST_SUITE_P(Signals, StoppedFromOutside,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM,
                                           SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN,
                                           SIGRTMAX),
                         [](const auto& info) {
                             return info.param == SIGRTMIN ? std::string("RTMIN")
                                    : info.param == SIGRTMAX
                                        ? std::string("RTMAX")
                                        : std::string(sigabbrev_np(info.param));
                         });

// A closed pipe means nothing to a recording: SIGPIPE leaves it going, to be stopped later as
// any recording is.
TEST(Sigpipe, LeavesARecordingGoing) {
    ScratchFolder scratch;
    RecordProcess process({"bouncewide", "--out", (scratch / "out").string(), "--steps", "99999",
                           "--left", "horizontal"});
    ASSERT_TRUE(appears(scratch / "out" / "frame-00002.png", 60));
    ::kill(process.pid(), SIGPIPE);
    ::kill(process.pid(), SIGTERM);
    const Outcome outcome = process.wait();
    EXPECT_EQ(outcome.signal, SIGTERM);
    EXPECT_NE(outcome.err.find("nothing was kept"), std::string::npos) << outcome.err;
}

// On a terminal, a long recording tells how far it has come on one line that it rewrites,
// and ends that line before anything else is said.
TEST(Progress, ALongRecordingShowsItsStepOnOneLineOfTheTerminal) {
    ScratchFolder scratch;
    const std::string program = recordProgram();
    const std::string out = (scratch / "out").string();
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::execl(program.c_str(), program.c_str(), "bouncewide", "--out", out.c_str(), "--steps",
                "99999", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string seen;
    const auto readSome = [&](int milliseconds) {
        pollfd ready{terminal, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) > 0) {
            char buffer[4096];
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            if (got > 0) {
                seen.append(buffer, static_cast<std::size_t>(got));
                return true;
            }
        }
        return false;
    };
    // Two updates of the line, whenever they come.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    const std::string line = "\rbounce-record: step ";
    while (std::chrono::steady_clock::now() < until &&
           seen.find(line, seen.find(line) + 1) == std::string::npos) {
        readSome(100);
    }
    ::kill(pid, SIGINT);
    while (readSome(5000)) {
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);

    ASSERT_NE(seen.find(line, seen.find(line) + 1), std::string::npos) << seen;
    EXPECT_EQ(seen.find('\n'), seen.find("\r\nbounce-record: stopped at step ") + 1) << seen;
    EXPECT_NE(seen.find(" of 99999\r\n"), std::string::npos) << seen;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    EXPECT_FALSE(std::filesystem::exists(scratch / "out"));
}

}  // namespace
}  // namespace bounce::testing
