#include "job_fixture.h"

#include <algorithm>
#include <climits>
#include <future>
#include <sys/stat.h>

namespace {

const char* const RUNNING_FILE = "0 1\n20 30\n4096\n00:00:10\n2026/01/02 10:00\n\nRunning...\n";

TEST_F(Job_Test, AMissingStatusFileEndsAJobFromASavedProjectAtMostTwiceASecond) {
    JOB.Job.State = JOB_STATE_POLLED;
    JOB.Job.RunState = JOB_RUN_FROM_SAVE;
    Solver_Status_Poll("/nonexistent/part.q3djob", "R");
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED); // only mode "U" polls
    Solver_Status_Poll("/nonexistent/part.q3djob", "U");
    EXPECT_EQ(JOB.Job.State, JOB_STATE_NONE);
    JOB.Job.State = JOB_STATE_POLLED;
    now_ms += 400;
    Solver_Status_Poll("/nonexistent/part.q3djob", "U"); // within 500 ms
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    JOB.Job.RunState = JOB_RUN_RUNNING;
    now_ms += 100;
    Solver_Status_Poll("/nonexistent/part.q3djob", "U");
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED); // a running solver has not written it yet
}

// The 32-bit tenths count wraps; the gate is taken in unsigned arithmetic across it.
TEST(Job_Poll_Due, CountsAcrossTheWrapOfTheTick) {
    struct Case {
        std::uint32_t last, now;
        bool due;
    } cases[] = {
        {100, 104, false},
        {100, 105, true},
        {0xFFFFFFFDu, 3, true},           // 0.3 s before the wrap, 0.3 s after
        {0xFFFFFFFEu, 2, false},          // 0.2 s either side
        {0x7FFFFFFEu, 0x80000003u, true}, // across the sign of the stored field
    };
    for (const Case& c : cases)
        EXPECT_EQ(Job_Poll_Due(c.now, static_cast<std::int32_t>(c.last)), c.due) << c.last << " -> " << c.now;
}

TEST_F(Job_Test, OnePollAcrossTheWrapOfTheJobClock) {
    Set_Up_Job();
    Write(Status_Path(), RUNNING_FILE);
    now_ms = (std::int64_t{0xFFFFFFFF} - 2) * 100; // 0.3 s before the tenths count wraps
    Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    JOB.Job.RunState = JOB_RUN_NOT_READ;
    now_ms += 600; // 0.3 s after it
    Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING) << "the wrap stopped the polling";
    JOB.Job.RunState = JOB_RUN_NOT_READ;
    now_ms += 200;
    Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_NOT_READ) << "polled within 500 ms after the wrap";
}

// The reader of the status text, against the job's last values.
TEST(Job_Status_Parse, ReadsFreeFormAndTextLinesAndRefusesHostileOnes) {
    Job_Status_Values last;
    last.ProcessId = 4321;
    last.Analysis_Type = 1;
    last.Overall = 40;
    last.Current = 50;
    last.Job_Size = 777;
    last.Elapsed.Set("old run");
    last.Start_Time.Set("old start");
    last.Message.Set("old message");
    const std::string long_time = "123456789012345678901234"; // 24 bytes
    const std::string long_message(300, 'm');
    struct Case {
        const char* name;
        std::string text;
        Job_Status_Read outcome;
        std::int32_t pid, analysis;
        int overall, current;
        std::int64_t size;
        std::string elapsed, message; // as View() gives them
    } cases[] = {
        {"complete", "5000 2\n10 20\n123\n 00:01:02\nstart\nend\nStep 3\n", Job_Status_Read::Complete, 5000,
         2, 10, 20, 123, " 00:01:02", "Step 3"},
        {"CR LF, commas", "5000,2\r\n10,20\r\n123\r\nt\r\ns\r\ne\r\nm\r\n", Job_Status_Read::Complete, 5000,
         2, 10, 20, 123, "t", "m"},
        {"one line: percentages 0, texts kept", "5000 2\n", Job_Status_Read::Short, 5000, 2, 0, 0, 777,
         "old run", "old message"},
        {"a line with too few values goes on in the next", "5000\n3\n10 20 99 99\n8\n",
         Job_Status_Read::Short, 5000, 3, 10, 20, 8, "", ""},
        {"a slash leaves the rest", "5000 /\n10 20\n", Job_Status_Read::Short, 5000, 1, 10, 20, 777,
         "old run", "old message"},
        {"a null value leaves its field", ",3\n,20\n", Job_Status_Read::Short, 4321, 3, 0, 20, 777, "old run",
         "old message"},
        {"text lines cut, padded with blanks",
         "5000 1\n1 2\n3\n" + long_time + "\ns\ne\n" + long_message + "\n", Job_Status_Read::Complete, 5000,
         1, 1, 2, 3, long_time.substr(0, 19), long_message.substr(0, 260)},
        {"control characters shown as blanks", "5000 1\n1 2\n3\na\tb\ns\ne\nm\x01n\n",
         Job_Status_Read::Complete, 5000, 1, 1, 2, 3, "a b", "m n"},
    };
    for (const Case& c : cases) {
        Job_Status_Values v = last;
        std::string why;
        EXPECT_EQ(Job_Status_Parse(c.text, v, why), c.outcome) << c.name << ": " << why;
        EXPECT_EQ(v.ProcessId, c.pid) << c.name;
        EXPECT_EQ(v.Analysis_Type, c.analysis) << c.name;
        EXPECT_EQ(v.Overall, c.overall) << c.name;
        EXPECT_EQ(v.Current, c.current) << c.name;
        EXPECT_EQ(v.Job_Size, c.size) << c.name;
        EXPECT_EQ(v.Elapsed.View(), c.elapsed) << c.name;
        EXPECT_EQ(v.Message.View(), c.message) << c.name;
    }
    // A status text is blank padded and has no NUL: the 20th byte of a run-time field is a blank.
    Job_Status_Values v = last;
    std::string why;
    Job_Status_Parse("5000 1\n1 2\n3\n" + long_time + "\n", v, why);
    EXPECT_EQ(v.Elapsed.C[19], ' ');
    EXPECT_EQ(std::count(v.Elapsed.C, v.Elapsed.C + JOB_TIME_LENGTH, '\0'), 0);

    // Hostile lines: every last value stays.
    const char* hostile[] = {
        "-5 1\n10 20\n",         // negative pid
        "1 1\n10 20\n",          // init
        "0 1\n10 20\n",          // no pid after one was known
        "99999999999 1\n",       // no 32-bit pid
        "5000 1\n101 20\n",      // percentage above 100
        "5000 1\n10 -1\n",       // below 0
        "5000 1\nabc 20\n",      // no number
        "5000 1\n1.5 20\n",      // no integer
        "5000 1\n10 20\n-1\n",   // negative size
        "5000 7\n10 20\n",       // no analysis code
        "5000 1\n10 20\n12ab\n", // size that is no number
    };
    for (const char* text : hostile) {
        Job_Status_Values h = last;
        why.clear();
        EXPECT_EQ(Job_Status_Parse(text, h, why), Job_Status_Read::Hostile) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_EQ(h.ProcessId, last.ProcessId) << text;
        EXPECT_EQ(h.Overall, last.Overall) << text;
        EXPECT_EQ(h.Current, last.Current) << text;
        EXPECT_EQ(h.Job_Size, last.Job_Size) << text;
        EXPECT_EQ(h.Message.View(), last.Message.View()) << text;
    }
}

// The poll headless: file contents and write times in the test's hands, pid 0 (no solver known yet:
// running, read at every poll).
TEST_F(Job_Test, PollReadsTheFileWhenItsWriteTimeMovesAndFlagsWhatChanged) {
    Set_Up_Job();
    Write(Status_Path(), RUNNING_FILE);
    Set_Time(Status_Path(), 1000);
    Poll();
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    EXPECT_EQ(JOB.Job.Overall, 20);
    EXPECT_EQ(JOB.Job.Current, 30);
    EXPECT_EQ(JOB.Job.Job_Size, 4096);
    EXPECT_EQ(JOB.Job.WriteTime, std::int64_t{1000} * 1000000000);
    EXPECT_EQ(toolbar_updates, 1); // the state moved from 0 to 1
    EXPECT_EQ(monitor_refreshes, 1);
    EXPECT_EQ(JOB.Job.Changed[JOB_CHANGED_PATH], 1); // the folder shown for the first time
    EXPECT_EQ(JOB.Job.SolverPath.View(), JOB.Job.Folder.View());

    struct Step {
        const char* name;
        std::string text;
        std::vector<int> flags; // exactly these set
    } steps[] = {
        {"only the start time changed", "0 1\n20 30\n4096\n00:00:10\n2026/01/02 10:05\n\nRunning...\n", {10}},
        {"only letter case changed", "0 1\n20 30\n4096\n00:00:10\n2026/01/02 10:05\n\nRUNNING...\n", {}},
        {"a new message is not shown while the solver runs",
         "0 1\n20 30\n4096\n00:00:10\n2026/01/02 10:05\n\nStep 7 of 9\n",
         {}},
        {"progress and size", "0 1\n25 35\n8192\n00:00:10\n2026/01/02 10:05\n\nRunning...\n", {2, 3, 5, 9}},
        {"run time and analysis", "0 2\n25 35\n8192\n00:00:20\n2026/01/02 10:05\n\nRunning...\n", {4, 6}},
    };
    long second = 1000;
    for (const Step& s : steps) {
        Write(Status_Path(), s.text);
        Set_Time(Status_Path(), ++second);
        Poll();
        std::vector<int> set;
        for (int i = 0; i < JOB_CHANGED_COUNT; ++i)
            if (JOB.Job.Changed[i]) set.push_back(i);
        EXPECT_EQ(set, s.flags) << s.name;
        EXPECT_EQ(JOB.Job.Message.View(), "Running...") << s.name;
    }
}

TEST_F(Job_Test, PollGateFileTimesAndUnreadableFiles) {
    Set_Up_Job();
    const std::string pid = std::to_string(Start_Sleeper(Status_Path()));
    Write(Status_Path(), pid + " 1\n20 30\n1\na\nb\nc\nd\n");
    Set_Time(Status_Path(), 2000);
    Poll();
    ASSERT_EQ(JOB.Job.Overall, 20);
    ASSERT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    // A solver known: read only when the write time moves, also backwards or by nanoseconds only.
    Write(Status_Path(), pid + " 1\n50 30\n1\na\nb\nc\nd\n");
    Set_Time(Status_Path(), 2000);
    Poll();
    EXPECT_EQ(JOB.Job.Overall, 20) << "read although its write time stayed";
    Set_Time(Status_Path(), 1999);
    Poll();
    EXPECT_EQ(JOB.Job.Overall, 50);
    Write(Status_Path(), pid + " 1\n55 30\n1\na\nb\nc\nd\n");
    Set_Time(Status_Path(), 1999, 1);
    Poll();
    EXPECT_EQ(JOB.Job.Overall, 55);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);

    Set_Up_Job(); // no solver known from here on
    Write(Status_Path(), "0 1\n20 30\n1\na\nb\nc\nd\n");
    Poll();
    ASSERT_EQ(JOB.Job.Overall, 20);
    // A poll within 400 ms does nothing at all.
    Write(Status_Path(), "0 1\n60 70\n1\na\nb\nc\nd\n");
    Set_Time(Status_Path(), 3000);
    const int refreshes = monitor_refreshes;
    now_ms += 400;
    Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
    EXPECT_EQ(JOB.Job.Overall, 20);
    EXPECT_EQ(monitor_refreshes, refreshes);

    // pid 0: read at every poll although the write time stays.
    Poll();
    EXPECT_EQ(JOB.Job.Overall, 60);
    Write(Status_Path(), "0 1\n61 70\n1\na\nb\nc\nd\n");
    Set_Time(Status_Path(), 3000);
    Poll();
    EXPECT_EQ(JOB.Job.Overall, 61);

    // A status file that cannot be read (here a folder in its place): no flags, no refresh.
    std::filesystem::remove(Status_Path());
    std::filesystem::create_directory(Status_Path());
    const int before = monitor_refreshes;
    Poll();
    EXPECT_EQ(Changed_Count(), 0);
    EXPECT_EQ(monitor_refreshes, before);
    EXPECT_EQ(JOB.Job.Overall, 61);

    // Missing in state 0 (a solver just started): polling goes on; the write time is forgotten.
    std::filesystem::remove(Status_Path());
    Poll();
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    EXPECT_EQ(JOB.Job.WriteTime, 0);
}

// A FIFO in the status file's place would hold the poll in its open until some writer came: the
// poll returns at once, changes nothing and reads the file once a regular one stands there again.
TEST_F(Job_Test, AStatusFileThatIsAFifoNeverBlocksThePoll) {
    Set_Up_Job();
    ASSERT_EQ(::mkfifo(Status_Path().c_str(), 0600), 0);
    for (int round = 0; round < 2; ++round) {
        auto poll = std::async(std::launch::async, [this] { Poll(); });
        if (poll.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the poll blocked on the FIFO";
            // A writer lets the blocked open return, so that the test ends instead of hanging.
            const int fd = ::open(Status_Path().c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        poll.wait();
    }
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_NOT_READ);
    EXPECT_EQ(Changed_Count(), 0);
    EXPECT_EQ(monitor_refreshes, 0);
    const auto logged = std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("no regular file") != std::string::npos;
    });
    EXPECT_EQ(logged, 1);
    std::filesystem::remove(Status_Path());
    Write(Status_Path(), RUNNING_FILE);
    Poll();
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    EXPECT_EQ(JOB.Job.Overall, 20);
}

// A status file read while the solver writes it holds a line cut short ("9" of "95"): only whole
// lines are read, so no field takes a part of a value, and the file is read again at the next poll
// although its write time did not move (both writes within one tick of the file clock).
TEST_F(Job_Test, AStatusFileCutMidLineGivesNoPartOfAValue) {
    Set_Up_Job();
    const std::string pid = std::to_string(Start_Sleeper(Status_Path()));
    const std::string old_file = pid + " 1\n40 50\n100\n00:00:01\nold start\n\nRunning...\n";
    const std::string new_file = pid + " 2\n95 96\n4096\n00:00:09\n2026/01/02 10:00\n\nRunning...\n";
    long second = 5000;
    for (std::size_t cut = 1; cut < new_file.size(); ++cut) {
        if (new_file[cut - 1] == '\n') continue;
        Write(Status_Path(), old_file);
        Set_Time(Status_Path(), ++second);
        Poll();
        ASSERT_EQ(JOB.Job.Overall, 40);
        Write(Status_Path(), new_file.substr(0, cut));
        Set_Time(Status_Path(), ++second);
        Poll();
        const std::string at = "cut after " + std::to_string(cut) + " bytes";
        EXPECT_TRUE(JOB.Job.Overall == 0 || JOB.Job.Overall == 95) << at << ": " << int(JOB.Job.Overall);
        EXPECT_TRUE(JOB.Job.Current == 0 || JOB.Job.Current == 96) << at << ": " << int(JOB.Job.Current);
        EXPECT_TRUE(JOB.Job.Analysis_Type == 1 || JOB.Job.Analysis_Type == 2) << at;
        EXPECT_TRUE(JOB.Job.Job_Size == 100 || JOB.Job.Job_Size == 4096) << at << ": " << JOB.Job.Job_Size;
        const std::string start(JOB.Job.Start_Time.View());
        EXPECT_TRUE(start == "old start" || start == "" || start == "2026/01/02 10:00")
            << at << ": " << start;
        EXPECT_EQ(JOB.Job.ProcessId, std::stoi(pid)) << at;
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING) << at;
        // The solver ends its write within the same tick.
        Write(Status_Path(), new_file);
        Set_Time(Status_Path(), second);
        Poll();
        EXPECT_EQ(JOB.Job.Overall, 95) << at;
        EXPECT_EQ(JOB.Job.Current, 96) << at;
        EXPECT_EQ(JOB.Job.Job_Size, 4096) << at;
        EXPECT_EQ(JOB.Job.Start_Time.View(), "2026/01/02 10:00") << at;
    }
}

// A solver that leaves its last line without a line end: the line is taken once the file stands
// the same at the next poll, never at the read that may have met it half written.
TEST_F(Job_Test, AStatusFileWhoseLastLineHasNoEndIsTakenOnceItStandsStill) {
    Set_Up_Job();
    const std::string pid = std::to_string(Start_Sleeper(Status_Path()));
    Write(Status_Path(), pid + " 1\n100 100\n4096\n00:00:09\nstart\n2026/01/02 10:09");
    Set_Time(Status_Path(), 7000);
    Poll();
    EXPECT_EQ(JOB.Job.Overall, 100);
    EXPECT_EQ(JOB.Job.Start_Time.View(), "start");
    EXPECT_EQ(JOB.Job.End_Time.View(), "");
    Poll();
    EXPECT_EQ(JOB.Job.End_Time.View(), "2026/01/02 10:09");
    // Grown after that read, the new last line waits again.
    Write(Status_Path(), pid + " 1\n100 100\n4096\n00:00:09\nstart\n2026/01/02 10:09\nSucc");
    Set_Time(Status_Path(), 7001);
    Poll();
    EXPECT_EQ(JOB.Job.End_Time.View(), "2026/01/02 10:09");
    EXPECT_NE(JOB.Job.Message.View(), "Succ");
}

TEST_F(Job_Test, AHostileStatusFileLeavesTheLastValuesAndIsLoggedOnce) {
    Set_Up_Job();
    Write(Status_Path(), RUNNING_FILE);
    Set_Time(Status_Path(), 100);
    Poll();
    ASSERT_EQ(JOB.Job.Overall, 20);
    for (long t : {101, 102, 103}) {
        Write(Status_Path(), "0 1\n250 -3\n-7\nx\ny\nz\nhostile\n");
        Set_Time(Status_Path(), t);
        Poll();
    }
    EXPECT_EQ(JOB.Job.Overall, 20);
    EXPECT_EQ(JOB.Job.Current, 30);
    EXPECT_EQ(JOB.Job.Job_Size, 4096);
    EXPECT_EQ(JOB.Job.Start_Time.View(), "2026/01/02 10:00");
    const auto logged = std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Solver_Status_Poll") != std::string::npos &&
               line.find("ignored") != std::string::npos;
    });
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(recorder.Boxes.empty());
}

TEST_F(Job_Test, BothPercentagesHundredFinishTheJobAndCloseItsHandle) {
    Set_Up_Job();
    // The test program itself stands in for a live solver holding a kept handle.
    JOB.Job.ProcessId = ::getpid();
    JOB.Job.Process_Handle = Process_Open(::getpid());
    ASSERT_GT(JOB.Job.Process_Handle, 2);
    Write(Status_Path(), std::to_string(::getpid()) + " 1\n100 100\n1\na\nb\nc\nDone\n");
    Poll();
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
    EXPECT_EQ(JOB.Job.Message.View(), "Success...");
    EXPECT_EQ(JOB.Job.Process_Handle, 0);
}

} // namespace
