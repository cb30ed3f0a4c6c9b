#include "app/class_vote_start.h"

#include <dlfcn.h>

#include <iostream>
#include <stdexcept>

#include "app/messages.h"
#include "classvote/class_room_module.h"
#include "toolkit/platform.h"

namespace tallerion {

std::vector<std::filesystem::path> ClassVoteModuleCandidates(const std::filesystem::path& program) {
  const std::filesystem::path folder = program.parent_path();
  return {
      folder / classvote::kClassVoteModule,
      (folder / TALLERION_MODULES_FROM_PROGRAM / classvote::kClassVoteModule).lexically_normal()};
}

namespace {

// The module's entry point, or nullptr after one line on standard error. The module stays open
// to the end: the server's threads run its code, and what its libraries keep lives there.
classvote::OpenClassRoomFunction* OpenModule(const std::filesystem::path& program) {
  std::string failure;
  for (const std::filesystem::path& candidate : ClassVoteModuleCandidates(program)) {
    std::error_code error;
    if (!std::filesystem::exists(candidate, error))
      continue;
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* why = dlerror();
      failure = why != nullptr ? why : candidate.string();
      continue;
    }
    if (void* entry = dlsym(module, classvote::kOpenClassRoom))
      return reinterpret_cast<classvote::OpenClassRoomFunction*>(entry);
    failure = candidate.string() + ": " + classvote::kOpenClassRoom;
    dlclose(module);
  }
  if (failure.empty()) {
    for (const std::filesystem::path& candidate : ClassVoteModuleCandidates(program))
      failure += (failure.empty() ? "" : ", ") + candidate.string();
  }
  std::cerr << "tallerion: "
            << Tr("class vote: its module cannot be loaded ({1}); the audience poll stays the "
                  "built-in one",
                  {failure})
            << '\n';
  return nullptr;
}

}  // namespace

std::unique_ptr<classvote::ClassRoom> StartClassVote(const std::string& place,
                                                     const std::filesystem::path& program,
                                                     Platform& platform) {
  classvote::OpenClassRoomFunction* open = OpenModule(program);
  if (open == nullptr)
    return nullptr;
  // The command line was checked: the place reads.
  const classvote::ListenPlace where =
      classvote::ParseListenPlace(place).value_or(classvote::ListenPlace{});
  classvote::ClassRoomOpening opening;
  open(
      where, [&platform] { platform.Wake(); }, opening);
  using Outcome = classvote::ClassRoomOpening::Outcome;
  switch (opening.outcome) {
    case Outcome::Open:
      // In English whatever the locale: scripts and the teacher's tools read this line. Flushed
      // at once, as standard output may be a pipe.
      std::cout << "Class vote: " << opening.room->Url() << std::endl;
      return std::move(opening.room);
    case Outcome::NoNetwork:
      std::cerr << "tallerion: "
                << Tr("class vote: this machine has no network address for the phones; the "
                      "audience poll stays the built-in one")
                << '\n';
      break;
    case Outcome::PortsInUse:
      std::cerr << "tallerion: "
                << Tr("class vote: cannot listen on {1} (not an address of this machine, or "
                      "every port in use); the audience poll stays the built-in one",
                      {opening.detail})
                << '\n';
      break;
    case Outcome::Failed:
      // As any other unexpected error: the game stops and says what it was.
      throw std::runtime_error(opening.detail);
  }
  return nullptr;
}

}  // namespace tallerion
