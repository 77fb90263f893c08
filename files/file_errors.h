#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace bazis {

// Why a file could not be opened or saved, as one Hungarian text the error
// box shows. Every text of these boxes is made here, so that they are said in
// one voice and in one place.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file over the size limit of what it was opened as.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

namespace file_errors {

// The box, naming the file and what is wrong with it.
FileError CannotOpen(const QString& path, const std::string& reason);
FileError CannotSave(const QString& path, const std::string& reason);
FileError CannotWrite(const QString& path, const std::string& reason);

// Reading any file.
FileError Missing();
FileError Folder();
FileError NotRegularFile();
FileError NoReadPermission();
FileError Unreadable(const std::string& systemText);
FileTooLarge TooLarge(int limitMiB);
FileError NotUtf8();

// A work file.
FileError NotAWorkFile();
FileError BrokenJson(std::int64_t offset);
FileError NewerVersion(int version, int readable);
FileError TooManySteps(std::size_t steps, int limit);
// What must stand at a place of the file.
enum class Expected {
    Present, Object, List, Text, TrueOrFalse, Integer, AtMost, ExactEntry, Fraction, Separator, DataCell
};
// A value at place (a path into the file's JSON: "steps[2].tableBefore.rows")
// that is not what must stand there; an Integer lies in low … high, a list
// has AtMost high entries.
FileError BadValue(const std::string& place, Expected expected, int low = 0, int high = 0);

// A text table.
FileError NoTable();
FileError TableTooLarge(std::size_t rows, std::size_t columns);
FileError UnclosedQuote(std::size_t line);
// A CSV row with more fields than the first, its lines counted from 1.
FileError FieldCountsDiffer(std::size_t firstLine, std::size_t firstFields, std::size_t line, std::size_t fields);

// Saving.
FileError NoSuchFolder();
FileError NoWritePermission();
FileError DiskFull();
FileError NotWritten(const std::string& systemText);

// The command line.
FileError MoreThanOneFile();

}  // namespace file_errors

}  // namespace bazis
