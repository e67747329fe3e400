// The stand-in of the game service: one local player, whose best scores are kept in services/leaderboards.json.
#include <map>
#include <vector>

#include "engine/core/BoundedJsonAs.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "platform/GameService.h"
#include "platform/local/StandIn.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

// Two flags guard the service: Activate must have run for Authenticate to succeed, and only an
// authenticated player can store scores or open the board. The scores have no copy in memory; each
// use reads the file again.
class LocalGameService : public GameService, StandIn {
 public:
  LocalGameService() : StandIn("gameService") {}

  void Initialize() override { Record("initialize"); }
  void SetDebugLog(bool isOn) override { Record(Format("debug log {}", isOn)); }

  void Activate() override {
    Record("activate");
    isActive = true;
  }

  void Authenticate(Callback<bool> onAnswer) override {
    Record("authenticate");
    Later([this, onAnswer] {
      // Evaluated in the deferred step, so an Activate that comes before that step still counts. A
      // failed attempt also ends an earlier sign-in. The flag is set before the callback, which
      // can then report scores at once.
      isAuthenticated = isActive && IsWorking();
      onAnswer(isAuthenticated);
    });
  }

  bool IsAuthenticated() const override { return isAuthenticated; }

  void SignOut() override {
    Record("sign out");
    isAuthenticated = false;
  }

  void SetPopupPosition(PopupPosition position) override {
    Record(position == PopupPosition::Top ? "pop-ups at the top" : "pop-ups at the bottom");
  }

  void ReportScore(int64_t score, std::string_view leaderboardId, Callback<bool> onAnswer) override {
    Record(Format("score {} on {}", score, leaderboardId));
    // The file is touched only if the player is authenticated and the service works. The score is
    // stored during the call and only the answer is deferred. True means that the board is up to
    // date, not that the score was a record: 700 against a best of 900 also gives true.
    const bool isStored = isAuthenticated && IsWorking() && KeepBest(std::string(leaderboardId), score);
    Later([onAnswer, isStored] { onAnswer(isStored); });
  }

  void ShowLeaderboardUI() override {
    if (!isAuthenticated) return;
    // The back key presses button 0, the only one, so it closes the dialog as the button does.
    StandInScreen::Get().ShowDialog({.title = Localization::Translate("StandIn/Leaderboard"),
                                     .message = ScoresText(),
                                     .buttons = {Localization::Translate("StandIn/Close")},
                                     .backButton = 0});
  }

 private:
  using Scores = std::map<std::string, int64_t>;

  static std::string ScoresPath() { return FilePath("leaderboards.json"); }

  // Nothing if the file is damaged, which is then left as it is. A board whose score is no whole number that fits,
  // such as one too large, costs only itself.
  static std::optional<Scores> ReadScores() {
    try {
      // A missing file counts as an empty object, so the first score can be stored; a damaged one
      // gives nullopt instead, and KeepBest relies on that difference.
      const nlohmann::json json = BoundedJson::Parse(Files::Read(ScoresPath(), BoundedJson::kMaxBytes).value_or("{}"));
      if (!json.is_object()) Throw("it is not a JSON object");
      Scores scores;
      for (const auto& [board, score] : json.items()) {
        // Needed before get, which would silently cut 12.5 down to 12.
        if (BoundedJson::FitsWhole<int64_t>(score)) {
          scores[board] = score.get<int64_t>();
        } else {
          Log::Warning("[GameService] The score of {} in {} is left out: {} is no whole number of 64 bits",
                       Strings::Cut(board, 40), ScoresPath(), Strings::Cut(BoundedJson::Dump(score), 40));
        }
      }
      return scores;
    } catch (const std::exception& error) {
      Log::Warning("[GameService] Cannot read {}: {}", ScoresPath(), error.what());
      return std::nullopt;
    }
  }

  static bool KeepBest(const std::string& leaderboardId, int64_t score) try {
    std::optional<Scores> scores = ReadScores();
    // Leaving before the write is what keeps a damaged file from being replaced by one with a
    // single score.
    if (!scores) return false;
    // A new board starts with the reported score itself, not with 0, so a first score of -5 is
    // kept as -5. For a known board try_emplace changes nothing and yields the old best, which the
    // next line raises if needed: 900 and 1200 give 1200.
    int64_t& best = scores->try_emplace(leaderboardId, score).first->second;
    best = std::max(best, score);
    Files::WriteAtomic(ScoresPath(), nlohmann::json(*scores).dump(2));
    return true;
  } catch (const FileError& error) {
    Log::Warning("[GameService] Cannot keep the score: {}", error.what());
    return false;
  }

  // A real service knows its boards' titles; here the term "Leaderboard/ID" gives them.
  static std::string ScoresText() {
    std::vector<std::string> lines;
    // An unreadable file shows the same text as one without scores. The boards come in the order
    // of their ids, as the map sorts them.
    for (const auto& [id, best] : ReadScores().value_or(Scores())) {
      const std::string term = "Leaderboard/" + id;
      // A board without a translated title appears under its bare id.
      const std::string title = Localization::HasTerm(term) ? Localization::Translate(term) : id;
      lines.push_back(Localization::Translate("StandIn/BestScore",
                                              {{"board", title}, {"score", Strings::FormatNumber(best, "N0")}}));
    }
    return lines.empty() ? Localization::Translate("StandIn/NoScores") : Strings::Join(lines, "\n");
  }

  bool isActive = false;
  bool isAuthenticated = false;
};

}  // namespace

std::unique_ptr<GameService> GameService::Create() { return std::make_unique<LocalGameService>(); }

}  // namespace lf
