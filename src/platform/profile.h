#pragma once
// Private-profile (INI) functions with the semantics stored files rely on:
// case-insensitive section and key names, trimmed names and values, quoted
// values returned without their quotes, ';' comment lines, LF and CRLF files.
// Parsed files are cached per path and revalidated on every call (one stat),
// or once per batch (see Batch below), so repeated reads cost a lookup.
// Writes replace the file atomically under a lock that serialises the
// read-edit-write of every writer of the file, in any process, and keep every
// other line as it was. An empty file name reads defaults and writes nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvaux::profile {

using Entry = std::pair<std::string, std::string>;

// Copies the value (or `def` without its trailing blanks when the key is
// missing) into `buf`, truncated to `size - 1` characters and always
// terminated; returns the characters copied.
unsigned readString(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view def, char* buf, unsigned size);
std::string readString(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view def = {});
// Missing key or empty value gives `def`; otherwise the leading sign and
// digits of the value, 0 when it does not start with a number.
int readInt(std::string_view file, std::string_view section, std::string_view key, int def);

// A null `value` deletes the key; a null `key` deletes the section (every
// key or section of that name, so no shadowed duplicate resurfaces).
// Returns false when the file could not be written (it is then left alone),
// and for text the file could not read back as written: a line break in any
// part, '=' in a key name, ']' in a section name, a key name that is empty or
// starts with ';' or '['.
bool writeString(std::string_view file, const char* section, const char* key, const char* value);

// The keys of the section in file order, duplicates included, values
// trimmed but with their quotes. Lines without "=" are left out.
std::vector<Entry> readSection(std::string_view file, std::string_view section);
// Replaces every key of the section with `entries` (the section is created
// at the end of the file when missing).
bool writeSection(std::string_view file, std::string_view section, const std::vector<Entry>& entries);
// The whole section as the platform's section functions give it: every line
// in file order, "name=value" for a key and the trimmed text of a line
// without "=", comments and blank lines left out. Writing back what was read
// keeps every such line.
std::vector<std::string> readSectionLines(std::string_view file, std::string_view section);
// Replaces the section's lines with `lines` (none may hold a line break or
// start with '[').
bool writeSectionLines(std::string_view file, std::string_view section, const std::vector<std::string>& lines);
// Section names in file order, each name once.
std::vector<std::string> sectionNames(std::string_view file);

// A batch of profile calls on the calling thread, for a dialog's load, a
// page's key table, an init or a save:
//
//   {
//     profile::Batch batch;
//     for (const auto& key : keys) values.push_back(profile::readString(file, section, key));
//   }
//   {
//     profile::Batch batch;
//     for (...) profile::writeString(file, section, key, value);
//     if (!batch.end()) showWriteError();
//   }
//
// Inside a batch each file is checked against the disk once, at its first
// use, so later reads cost no system call and do not see what other
// processes write meanwhile. Writes go to a working copy that later reads of
// the batch see; they return false only for text the file could not hold or
// a file that cannot be read. end() (or the destructor) writes each edited
// file once: under the file's lock it rereads the file, and when another
// writer changed it since, makes the batch's edits again on what it holds
// now, so neither side's keys are lost. end() returns whether every file was
// written (true when nothing was edited). A batch opened inside another
// joins the outer one and its end() does nothing; a batch belongs to the
// thread that opened it and must end there.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  bool end();

 private:
  bool open_ = true;
};

}  // namespace kvaux::profile
