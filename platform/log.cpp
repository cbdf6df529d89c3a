/*
 * Builds each event as a complete JSON line in memory, then gives the same text to the file and
 * the sink, whichever of them is set.
 */
#include "platform/log.h"

#include <cmath>

#include "platform/cp437.h"

namespace q9 {

EventLog::~EventLog() {
  if (file_) std::fclose(file_);
}

// An earlier file is closed first. If the new one fails to open, file_ is null and only a sink
// keeps the log enabled.
bool EventLog::openFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

std::string EventLog::quote(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    auto b = static_cast<uint8_t>(c);
    if (b == '"') {
      out += "\\\"";
    } else if (b == '\\') {
      out += "\\\\";
    } else if (b < 0x20 || b == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", b);
      out += buf;
    } else if (b < 0x80) {
      out += c;
    } else {
      out += cp437::toUtf8(std::string_view(&c, 1));
    }
  }
  out += '"';
  return out;
}

void EventLog::write(std::string_view event, std::initializer_list<Field> fields) {
  if (!enabled()) return;
  char tbuf[32];
  std::snprintf(tbuf, sizeof tbuf, "%.3f", now_ ? now_() : 0.0);
  std::string line = "{\"t\":";
  line += tbuf;
  line += ",\"ev\":" + quote(event);
  for (const auto& f : fields) {
    line += ',';
    line += quote(f.key);
    line += ':';
    if (auto* i = std::get_if<int64_t>(&f.value)) {
      line += std::to_string(*i);
    } else if (auto* d = std::get_if<double>(&f.value)) {
      char buf[32];
      // JSON has no NaN or infinity, so such a value is written as 0.000.
      std::snprintf(buf, sizeof buf, "%.3f", std::isfinite(*d) ? *d : 0.0);
      line += buf;
    } else if (auto* b = std::get_if<bool>(&f.value)) {
      line += *b ? "true" : "false";
    } else {
      line += quote(std::get<std::string>(f.value));
    }
  }
  line += '}';
  if (file_) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Flushing after each line keeps the finished lines in the file if the process dies.
    std::fflush(file_);
  }
  if (sink_) sink_(line);
}

}  // namespace q9
