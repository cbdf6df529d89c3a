#pragma once
// The run's event log (Q9_LOG): one JSON object a line, each with the machine's time `t` in
// seconds and the event's name `ev`, then the event's own fields in the order given.
//
//   {"t":0.000,"ev":"start","program":"q9_6","tail":""}
//
// Strings are code page 437 bytes and are written as UTF-8 (control bytes as \u escapes), so
// the hand-over line's bytes 0 to 3 stay visible.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace q9 {

class EventLog {
 public:
  using Value = std::variant<int64_t, double, bool, std::string>;
  struct Field {
    Field(const char* k, int v) : key(k), value(static_cast<int64_t>(v)) {}
    Field(const char* k, int64_t v) : key(k), value(v) {}
    Field(const char* k, uint32_t v) : key(k), value(static_cast<int64_t>(v)) {}
    Field(const char* k, double v) : key(k), value(v) {}
    Field(const char* k, bool v) : key(k), value(v) {}
    Field(const char* k, std::string v) : key(k), value(std::move(v)) {}
    Field(const char* k, std::string_view v) : key(k), value(std::string(v)) {}
    Field(const char* k, const char* v) : key(k), value(std::string(v)) {}
    const char* key;
    Value value;
  };

  EventLog() = default;
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Writes to a file (false when it cannot be created); nothing is written before this.
  bool openFile(const std::string& path);
  // Sends every line to a callback as well (tests read the log this way).
  void setSink(std::function<void(const std::string& line)> sink) { sink_ = std::move(sink); }
  // Where the time comes from.
  void setClock(std::function<double()> now) { now_ = std::move(now); }
  bool enabled() const { return file_ != nullptr || sink_ != nullptr; }

  void write(std::string_view event, std::initializer_list<Field> fields = {});

  // JSON string literal of code page 437 bytes.
  static std::string quote(std::string_view bytes);

 private:
  std::FILE* file_ = nullptr;
  std::function<void(const std::string&)> sink_;
  std::function<double()> now_;
};

}  // namespace q9
