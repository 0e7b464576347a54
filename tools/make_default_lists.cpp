// Turns the readable lists in res/defaults into the files that the program reads. Usage: make_default_lists FROM TO

#include "model/diary.h"
#include "model/list_file.h"
#include "platform/clock.h"
#include "platform/seam.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using Path = std::filesystem::path;
using Row = std::vector<std::string>;

/// Every build stamps the records alike, so that merging two diaries knows them for the same.
class CFixedClock : public CClock
{
public:
    std::chrono::year_month_day Today() const override { return std::chrono::year(2026) / 1 / 1; }
};

/// The lines that are neither empty nor comments, cut at each "|".
std::vector<Row> ReadRows(const Path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::vector<Row> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::istringstream cells(line);
        // The reference stays good while the cells are read, because rows grows again only with
        // the next line.
        Row& row = rows.emplace_back();
        // std::ws drops the blanks before a cell and substr those after it. For an empty cell
        // between two bars find_last_not_of returns npos, and npos + 1 is 0, so an empty string is
        // stored and later cells keep their positions. Nothing is stored for blanks after the last
        // bar.
        for (std::string cell; std::getline(cells >> std::ws, cell, '|');)
            row.push_back(cell.substr(0, cell.find_last_not_of(' ') + 1));
    }
    return rows;
}

void Write(CBaseList& list, const Path& path)
{
    // The flush comes before the test because an error met when the destructor writes the rest
    // would go unnoticed. The one test also covers a file that could not be opened. Binary mode
    // keeps line-end bytes from being translated.
    if (!(std::ofstream(path, std::ios::binary) << StoreListFile(list) << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

void AddRating(CDiary& diary, const Row& row)
{
    // The list takes over the record and returns a reference to it, through which the rest is
    // filled in. A row with too few cells makes at() throw, and std::stof throws on text that is
    // no number; both end the run in main.
    CRating& rating = diary.ratings.AddSorted(std::make_unique<CRating>(row.at(0)));
    rating.SetValue(std::stof(row.at(1)));
    rating.SetDescription(row.at(2));
}

void AddMaintType(CDiary& diary, const Row& row)
{
    // Spelling and case must match exactly; at() throws for another word.
    static const std::map<std::string, MaintObjectType> kObjectTypes = {{"General", MaintObjectType::General},
                                                                        {"Bike", MaintObjectType::Bike},
                                                                        {"Wheel", MaintObjectType::Wheel},
                                                                        {"Tire", MaintObjectType::Tire},
                                                                        {"Computer", MaintObjectType::Computer}};
    auto type = std::make_unique<CMaintType>(row.at(0), CMaintType::Protection::None, kObjectTypes.at(row.at(1)));
    // After the move type is null, so the description is set through the reference that AddSorted
    // returns.
    diary.maintTypes.AddSorted(std::move(type)).SetDescription(row.at(2));
}

void MakeDefaultLists(const Path& from, const Path& to)
{
    // One diary holds the three lists, and each is written as soon as it is filled. An error in a
    // later source therefore leaves the files before it already written.
    CDiary diary;
    for (const Row& row : ReadRows(from / "ratings.txt"))
        AddRating(diary, row);
    Write(diary.ratings, to / "DRGS.DAT");

    // The file replaces a new diary's whole list, whose built-in types must keep their ids.
    diary.CreateBuiltinMaintTypes();
    // These rows join the built-in types, so the file holds both.
    for (const Row& row : ReadRows(from / "maintenance-types.txt"))
        AddMaintType(diary, row);
    Write(diary.maintTypes, to / "DMTS.DAT");

    for (const Row& row : ReadRows(from / "account-classes.txt"))
        diary.accountClasses.AddSorted(std::make_unique<CAccountClass>(row.at(0))).SetDescription(row.at(1));
    Write(diary.accountClasses, to / "ACLS.DAT");
}

} // namespace

int main(int argc, char* argv[])
{
    CFixedClock clock;
    // This has to be in force before the diary makes its first record. Declared after the clock,
    // it is destroyed before it and never outlives the object it refers to.
    const Seam<CClock>::Override clockInForce(clock);
    try {
        // argc counts the program's name too, so two folders make 3. Throwing inside the try block
        // sends a wrong call through the same message and exit code as a failed read.
        if (argc != 3)
            throw std::invalid_argument("expected the folder of the sources and the folder to write to");
        MakeDefaultLists(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "make_default_lists: " << error.what() << '\n';
        return 1;
    }
}
