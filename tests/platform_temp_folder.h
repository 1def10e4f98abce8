#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// A file grown to this size with std::filesystem::resize_file is sparse: it takes no disk space,
// but a reader that reads it whole needs gigabytes of memory and many seconds.
constexpr std::uintmax_t HugeFileSize = std::uintmax_t{3} << 30;

// A fresh folder for one test, removed afterwards. Path() ends with '/', as the program folder
// does.
class TempFolder {
public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("tessarok_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                 std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() { std::filesystem::remove_all(root_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return root_.string() + "/"; }
    // Creates a file (and its folders) under the folder with the given content.
    std::string Write(const std::string& relative, const std::string& content) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

private:
    std::filesystem::path root_;
};
