/*
 * Plays a session script against the connected program: it opens models, picks menu buttons and
 * ends the session. Run feeds the lines to Line, which carries out one command at a time. An event
 * is sent only after the program has reported that it is ready, and while the host waits, Pump
 * answers the program's requests from the same channel. A mistake in a script line is reported and
 * the script goes on; a pick that finds the program gone stops it.
 */
#include "HostSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ModelFile.h"
#include "TextLines.h"
#include "codepage/Cp1252.h"

namespace host {

namespace {

// The reason may quote text from the script, so control characters are made visible before they
// reach the terminal.
void ReportError(int lineNo, const std::string& reason) {
  std::fprintf(stderr, "host: error: line %d: %s\n", lineNo, Printable(reason).c_str());
  std::fflush(stderr);
}

// Falls back to the path as given when it cannot be resolved, for example because the file does
// not exist.
std::string Canonical(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

// Adds to lines only after the whole file has been read; on failure lines stays as it was and
// error holds the reason.
bool ReadSessionScript(std::vector<std::string>& lines, std::string& error) {
  const char* path = std::getenv("PROE_SESSION");
  if (!path || !*path) {
    error = "PROE_SESSION is not set: there is no session to run";
    return false;
  }
  const std::string what = std::string("the session script '") + path + "'";
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + what + ": " + std::strerror(errno);
    return false;
  }
  struct stat info;
  std::string text;
  int readError = 0;
  // Opening a directory for reading succeeds, so it is recognised here and reported with the usual
  // error text.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    readError = EISDIR;
  } else {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0) readError = errno;
  }
  ::close(fd);
  if (readError != 0) {
    error = "cannot read " + what + ": " + std::strerror(readError);
    return false;
  }
  // The views point into the local text, so each line is copied into a string of its own.
  for (const std::string_view line : Lines(text)) lines.emplace_back(line);
  return true;
}

// Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable; a tab becomes \x09 and an
// escape \x1B.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte != 0x7F) {
      out += ch;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
  }
  return out;
}

// Returns 0 when the session was ended and 1 when the program went away during it. Line numbers
// start at 1, as an editor shows them.
int HostSession::Run(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Outcome outcome = Line(static_cast<int>(i + 1), lines[i]);
    if (outcome == Outcome::kEnded) return 0;
    if (outcome == Outcome::kGone) {
      std::fprintf(stderr, "host: the program has gone; the rest of the session is not run\n");
      return 1;
    }
  }
  // A script that runs out without end or quit is closed as if its last line were end.
  return EndSession(false) == Outcome::kEnded ? 0 : 1;
}

HostSession::Outcome HostSession::Line(int lineNo, std::string_view raw) {
  std::string_view line = Trim(raw);
  if (line.empty() || line[0] == '#') return Outcome::kNext;
  auto [command, args] = FirstWord(line);
  std::string error;
  if (command == "open") {
    error = args.empty() ? "open needs a model file" : Open(args);
  } else if (command == "pick") {
    return Pick(lineNo, args);
  } else if (command == "show" || command == "end" || command == "quit" || command == "abort") {
    if (!args.empty()) {
      error = std::string(command) + " takes nothing after it";
    } else if (command == "show") {
      error = Show();
    } else if (command == "abort") {
      m_record.Line("abort");
      // _exit ends the process at once, without running destructors or flushing stdio buffers, so
      // the record line has to come before it.
      _exit(1);
    } else {
      return EndSession(command == "quit");
    }
  } else {
    error = "unknown command '" + std::string(command) + "'";
  }
  if (!error.empty()) ReportError(lineNo, error);
  return Outcome::kNext;
}

// A model already in session is made current again, not read anew.
std::string HostSession::Open(std::string_view file) {
  const std::string path(file);
  const std::string canonical = Canonical(path);
  for (std::size_t i = 0; i < m_state.models.size(); ++i) {
    if (Canonical(m_state.models[i]->path) == canonical) {
      // The current model is a number counted from 1, not an index: the model at index 0 is number
      // 1.
      m_state.current = static_cast<int>(i + 1);
      return "";
    }
  }
  // The model is read into an object of its own and joins the session only on success, so a failed
  // open leaves the list and the current model as they were.
  auto model = std::make_unique<HostModel>();
  std::string error;
  if (!ReadModelFile(path, *model, error)) return error;
  m_state.models.push_back(std::move(model));
  m_state.current = static_cast<int>(m_state.models.size());
  return "";
}

HostSession::Outcome HostSession::Pick(int lineNo, std::string_view args) {
  auto [menu, button] = FirstWord(args);
  // The program's menus and actions are known once it waits for events.
  if (!AwaitReady()) return Outcome::kGone;
  std::string error;
  // Looked up only after the wait, because the requests answered meanwhile may have changed the
  // session.
  HostModel* model = m_state.Model(m_state.current);
  const std::string menuName(menu), buttonName(button);
  // The tests build on each other: the model's kind is read only once a model is known to exist,
  // and the action only once the button is known. The first failure is the one reported.
  if (menu.empty() || button.empty() || button.find_first_of(" \t") != std::string_view::npos) {
    error = "pick needs a menu and a button";
  } else if (menu != "part" && menu != "assembly" && menu != "drawing") {
    error = "there is no menu '" + menuName + "'";
  } else if (!model) {
    error = "no model is open, so no menu is shown";
  } else if (MenuOfKind(model->kind) != menu) {
    error = "the " + menuName + " menu is not shown for the current model";
  } else if (!m_state.menus.Provides(menuName, buttonName)) {
    error = "no registered menu file gives the " + menuName + " menu a button '" + buttonName + "'";
  } else if (m_state.menus.ActionOf(menuName, buttonName) == 0) {
    error = "the button '" + buttonName + "' of the " + menuName + " menu has no action";
  }
  if (!error.empty()) {
    ReportError(lineNo, error);
    return Outcome::kNext;
  }
  wire::Pick pick{menuName, buttonName, m_state.menus.ActionOf(menuName, buttonName)};
  return SendEvent(&pick, false);
}

std::string HostSession::Show() {
  HostModel* model = m_state.Model(m_state.current);
  if (!model) return "no model is open";
  const std::string text = FormatModel(*model);
  std::string out;
  // The model text is in code page 1252 and is converted line by line for the terminal.
  for (const std::string_view line : Lines(text)) out += "host: " + cp1252::ToUtf8(line) + "\n";
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
  return "";
}

// Sends one event: the pick if there is one, otherwise Quit or End. A pick returns only when the
// program reports its action done, and its result is recorded; after Quit or End the requests are
// served until the program lets go.
HostSession::Outcome HostSession::SendEvent(const wire::Pick* pick, bool quit) {
  if (!AwaitReady()) return Outcome::kGone;
  // Cleared before sending, so the next event waits for a new Ready and not for the one just used
  // up.
  m_ready = false;
  if (pick) {
    if (!m_channel.Send(*pick)) return Outcome::kGone;
    int result = 0;
    bool done = AwaitActionDone(result);
    m_record.Line(FormatMessage(*pick) + " -> " + (done ? "result=" + std::to_string(result) : "the program has gone"));
    return done ? Outcome::kNext : Outcome::kGone;
  }
  m_record.Line(quit ? "Quit" : "End");
  // If the message cannot be sent, there is nobody left to wait for and the session counts as
  // ended.
  if (quit ? !m_channel.Send(wire::Quit{}) : !m_channel.Send(wire::End{})) return Outcome::kEnded;
  AwaitLetGo();
  return Outcome::kEnded;
}

HostSession::Outcome HostSession::EndSession(bool quit) {
  Outcome outcome = SendEvent(nullptr, quit);
  // A program that is gone already has let go as well.
  return outcome == Outcome::kGone ? Outcome::kEnded : outcome;
}

// Handles one message and returns false when the conversation cannot go on: nothing was received,
// the frame does not decode, or the message is no request. Ready and ActionDone only set flags,
// which the waiting functions test after each call.
bool HostSession::Pump() {
  wire::Frame frame;
  if (m_channel.Receive(-1, frame) != wire::Channel::Result::kMessage) return false;
  auto message = wire::Decode(frame);
  if (!message) return false;
  if (std::holds_alternative<wire::Ready>(*message)) {
    m_ready = true;
  } else if (auto* done = std::get_if<wire::ActionDone>(&*message)) {
    m_actionDone = true;
    m_actionResult = done->result;
  } else if (!m_server.Answer(*message, m_channel, m_record)) {
    std::fprintf(stderr, "host: the program sent %s, which is no request\n",
                 std::string(wire::MessageName(frame.id)).c_str());
    return false;
  }
  return true;
}

bool HostSession::AwaitReady() {
  while (!m_ready) {
    if (!Pump()) return false;
  }
  return true;
}

bool HostSession::AwaitActionDone(int& result) {
  // Reset here, after the pick was sent, without losing an answer: the flag is set only in Pump,
  // which runs below.
  m_actionDone = false;
  while (!m_actionDone) {
    if (!Pump()) return false;
  }
  result = m_actionResult;
  return true;
}

// Keeps answering requests the program makes while it shuts down; the first failed Pump ends the
// wait.
void HostSession::AwaitLetGo() {
  while (Pump()) {
  }
}

}  // namespace host
