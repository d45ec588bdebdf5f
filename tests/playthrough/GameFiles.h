#pragma once
// GameFiles: what the bot reads of the player's data folder. It reads the files only to check
// them (each must read as a property list, none may have been set aside as damaged, an owned
// item stays owned, the count of tasks in progress matches the records) and to choose an outfit
// (the catalogue, what is owned, and the grading of the task at hand), as a player who knows
// the game would know what suits.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace playthrough {

struct Item {
    std::string id;
    int category = 0; // 1 .. 8, the id's first digit
    long price = 0;   // 9999999: not for sale
    bool forSale() const { return price != 9999999; }
};

struct TaskRecord {
    int state = 0;
    int rank = 0;
    int dialogLines = 0;
};

class GameFiles {
public:
    explicit GameFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Reads every data file that changed since the last look; a problem is returned as text
    // (empty when all is well): a file that is not a property list, a file set aside as
    // damaged, an owned id that is no longer owned, a tasking count that disagrees.
    std::string check(long taskingSetting);

    const std::map<std::string, Item>& catalogue() const { return catalogue_; }
    const std::vector<std::string>& owned() const { return owned_; }
    bool owns(const std::string& id) const { return ownedSet_.count(id) != 0; }
    const std::vector<TaskRecord>& tasks() const { return tasks_; } // index 0 is task 1
    // The grades ("A", "B", "C", "F") of the task's clothes, from grading.plist.
    std::map<std::string, std::string> grading(int task) const;
    // The states of the diary entries, 1 .. 21 (0 open, 1 reached, 2 awarded).
    std::map<int, int> achievements() const { return achievements_; }
    int everRankedF() const { return fgrading_; }
    long filesRead() const { return filesRead_; }

private:
    std::string readChanged();

    std::filesystem::path folder_;
    std::map<std::string, std::filesystem::file_time_type> seen_;
    std::map<std::string, Item> catalogue_;
    std::vector<std::string> owned_;
    std::set<std::string> ownedSet_;
    std::vector<TaskRecord> tasks_;
    std::map<int, int> achievements_;
    std::map<int, std::map<std::string, std::string>> grading_;
    int fgrading_ = 0;
    long filesRead_ = 0;
};

} // namespace playthrough
