#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/store/record_format.h"

/// A small key-value file in the writable folder. Every value is kept as text, and a missing key reads as 0, false or
/// the empty text. A setter has handed the whole file to the disk writer when it returns, except inside a `Batch`: a
/// record opened after it reads the new value at once, and the file is on disk once the writer has been waited for,
/// which going to the background does. A game killed meanwhile finds the file as one save or another left it.
///
/// Keys must be valid XML names. Two records open on one name do not see each other's changes: the later save wins.
class Record {
 public:
  /// Holds back the saves of a record while it lives, and then saves once. Batches may nest.
  class Batch {
   public:
    explicit Batch(Record& record);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    Record& record_;
  };

  /// Makes the file when there is none, and nothing else. One that cannot be read is set aside, and the record starts
  /// empty.
  explicit Record(std::string_view name) : Record(name, Opening::makesTheFile) {}
  /// For reading: without a file it reads as empty and makes none, and the first value set saves it whole.
  static Record forReading(std::string_view name) { return Record(name, Opening::readsOnly); }
  /// For a record that is written anew from nothing: its file is neither read nor made, and the first save replaces
  /// it whole.
  static Record forReplacing(std::string_view name) { return Record(name, Opening::replaces); }

  /// Has a thread of its own parse the record's file, which its opening then takes parsed, unless it was written
  /// meanwhile: for a large record that is opened a little later.
  static void parseAhead(std::string_view name);

  /// Whether a record of that name has ever been opened.
  static bool exists(std::string_view name);
  /// Whether a name in the writable folder is one that some record keeps its values, their copy or their draft under.
  static bool ownsFile(std::string_view fileName);

  bool isExistNode(std::string_view key) const;
  int getIntegerForKey(std::string_view key) const;
  /// The length of a stored list, held to what an undamaged file can hold.
  int getCountForKey(std::string_view key) const;
  double getDoubleForKey(std::string_view key) const;
  float getFloatForKey(std::string_view key) const { return static_cast<float>(getDoubleForKey(key)); }
  bool getBoolForKey(std::string_view key) const;
  std::string getStringForKey(std::string_view key) const;
  /// Empty when it cannot be opened.
  std::string getSecretForKey(std::string_view key) const;

  void setIntegerForKey(std::string_view key, int value);
  void setDoubleForKey(std::string_view key, double value);
  void setFloatForKey(std::string_view key, float value) { setDoubleForKey(key, value); }
  void setBoolForKey(std::string_view key, bool value);
  void setStringForKey(std::string_view key, std::string_view value);
  /// For passwords: the file holds only the sealed text.
  void setSecretForKey(std::string_view key, std::string_view value);

  // The same by the value's type, for tables of keys: a flag, a text, or a number or an enumerator.
  template <class Value>
  Value get(std::string_view key) const {
    if constexpr (std::same_as<Value, bool>) {
      return getBoolForKey(key);
    } else if constexpr (std::same_as<Value, std::string>) {
      return getStringForKey(key);
    } else {
      return static_cast<Value>(getIntegerForKey(key));
    }
  }
  template <class Value>
  void set(std::string_view key, const Value& value) {
    if constexpr (std::same_as<Value, bool>) {
      setBoolForKey(key, value);
    } else if constexpr (std::same_as<Value, std::string>) {
      setStringForKey(key, value);
    } else {
      setIntegerForKey(key, static_cast<int>(value));
    }
  }

  /// Forgets every key.
  void clear();

 private:
  enum class Opening { makesTheFile, readsOnly, replaces };
  Record(std::string_view name, Opening opening);

  std::filesystem::path pathWith(std::string_view suffix) const;
  bool load();
  void saveUnlessBatched();
  void handOver();
  RecordFields& fieldsToChange();
  const RecordField* find(std::string_view key) const;
  void index();

  std::filesystem::path stem_;
  /// Shared with the disk writer from a save until it has made the file of them, and copied by a change meanwhile.
  std::shared_ptr<RecordFields> fields_ = std::make_shared<RecordFields>();
  /// Where each key is in `fields_`, which keeps the order of the file: the config alone holds thousands of keys.
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> positions_;
  int openBatches_ = 0;
  bool unsaved_ = false;
};
