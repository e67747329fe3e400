// Loads everything under content/ and reports all that is wrong with it at once.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "app/AssetManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectLoader.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

// Turns an exception into a test failure, so one broken file does not keep the files after it from
// being checked.
template <class Check>
void Report(Check check) {
  try {
    check();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

// `check` gets each address without the folder.
template <class Check>
void ForEachFile(const std::string& folder, const char* extension, Check check) {
  const std::vector<std::string> addresses = ContentFiles::List(folder, extension);
  // A renamed or emptied folder would otherwise pass with nothing checked.
  EXPECT_FALSE(addresses.empty()) << "Nothing is in " << folder;
  // The extra one drops the slash: from "design/CurrencyDatas", 6 + 1 characters go and
  // "CurrencyDatas" is left.
  for (const std::string& address : addresses) Report([&] { check(address.substr(folder.size() + 1)); });
}

// Among the templates, where no hook runs. The files in a scene's own folder are read as parts of it.
void BuildScene(const std::string& name) {
  if (name.find('/') != std::string::npos) return;
  ObjectLoader loader;
  loader.BuildInto(ContentFiles::Json("scenes/" + name), *SceneObject::Create(name, &World::Get().TemplateRoot()));
  loader.ReadMembers();
}

// A file that names no type is read as a part of the one that refers to it.
void LoadDesignFile(const std::string& name) {
  const ContentNode& file = ContentFiles::Json("design/" + name);
  if (file.IsObject() && file.Find("type")) Assets::LoadAny("design/" + name);
}

// Walks lists and objects down to every localisation entry. A value found under such a key goes to
// the check and is not walked any further.
void CheckTermsIn(const ContentNode& node) {
  const auto check = [](const ContentNode& term) {
    // An empty term counts as no term at all, and a value that is not a string is passed over.
    if (!term.IsString() || term.AsString().empty() || Localization::HasTerm(term.AsString())) return;
    ADD_FAILURE() << term.Place() << ": there is no term " << term.AsString();
  };
  if (node.IsList()) {
    for (const ContentNode& item : node.Items()) CheckTermsIn(item);
  }
  if (!node.IsObject()) return;
  for (const auto& [key, value] : node.Entries()) {
    // The key is either the component's own name or a longer path that ends in its term field,
    // such as "Title/Localize.term".
    if (key == "Localize" || key.ends_with("Localize.term")) {
      // An object gives its "term" entry. If it has none, the object itself is handed on, and the
      // check ignores it because it is not a string.
      check(value.IsObject() ? value.Find("term").value_or(value) : value);
    } else {
      CheckTermsIn(value);
    }
  }
}

// Finds only the terms that are written out in the call.
void CheckTermsInCode() {
  for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() + "/src")) {
    if (file.path().extension() != ".cpp") continue;
    const std::string code = Files::Read(file.path()).value();
    for (const std::string_view call : {"Translate(\"", "SetTerm(\""}) {
      // Searching on from at + 1 finds further calls in the same file, also several on one line.
      for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        const size_t start = at + call.size();
        const size_t end = code.find('"', start);
        const std::string term = code.substr(start, end - start);
        // The literal must be the whole argument. In Translate("Day_" + id) a space follows the
        // closing quote, so the piece is skipped rather than reported as a missing term.
        if (term.empty() || (code[end + 1] != ')' && code[end + 1] != ',')) continue;
        EXPECT_TRUE(Localization::HasTerm(term)) << file.path() << ": there is no term " << term;
      }
    }
  }
}

// Returns a set, so a translation may reorder or repeat its placeholders: "{0} of {1}" and "{1}:
// {0}, {0}" give the same result. Braces with nothing between them do not count.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^{}]+\})");
  if (text.find('{') == std::string::npos) return {};
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

// Holds each language against the English text: both are empty or neither is, and both use the
// same placeholders. A term that is empty everywhere passes.
void CheckTranslations(const std::string& term) {
  const std::string english = Localization::Translate(term, Language::English);
  for (const LanguageInfo& info : kLanguages) {
    const std::string text = Localization::Translate(term, info.language);
    EXPECT_EQ(text.empty(), english.empty()) << term << " in " << info.name;
    EXPECT_EQ(Placeholders(text), Placeholders(english)) << term << " in " << info.name;
    EXPECT_EQ(MissingGlyphs(text, info.language), "") << term << " in " << info.name;
  }
}

// Content names sounds by path. A misspelt one is an error only when it is played, which a test may never do.
class SoundPaths {
 public:
  SoundPaths() {
    for (const ContentNode& group : ContentFiles::Json("audio/mix")["groups"].Items()) {
      for (const ContentNode& path : group["sounds"].Items()) {
        sounds.insert(path.AsString());
        // Keeps the slash, so "UI/Click" gives "UI/" and a text such as "UIPanel" is not taken for
        // a sound.
        folders.insert(path.AsString().substr(0, path.AsString().find('/') + 1));
      }
    }
  }

  // Looks at values only, at any depth; the keys of an object are not compared with the mix.
  void CheckIn(const ContentNode& node) const {
    if (node.IsString()) {
      const std::string& text = node.AsString();
      // Nothing in the content marks a string as a sound, so one that starts with a folder of the
      // mix is taken for a path and must then match exactly. Other strings are left alone.
      const bool looksLikeSound =
          std::ranges::any_of(folders, [&](const auto& folder) { return text.starts_with(folder); });
      if (looksLikeSound && !sounds.contains(text)) ADD_FAILURE() << node.Place() << ": there is no sound " << text;
    }
    if (node.IsList()) {
      for (const ContentNode& item : node.Items()) CheckIn(item);
    }
    if (node.IsObject()) {
      for (const auto& entry : node.Entries()) CheckIn(entry.second);
    }
  }

 private:
  std::set<std::string> sounds;
  std::set<std::string> folders;  // "UI/" and the like
};

using ContentTest = EngineTest;

// Loads the files first and then compares the texts, because a term can be missing from a file
// that loads without complaint. Failures add up instead of ending the test.
TEST_F(ContentTest, EveryFileLoadsAndEveryTextCanBeShown) {
  ForEachFile("art", ".svg", [](const std::string& name) { Sprite::Load(name)->Rasterise(0.05f); });
  ForEachFile("materials", ".json", [](const std::string& name) { Material::Load(name); });
  ForEachFile("animations", ".json", [](const std::string& name) { ContentFiles::Json("animations/" + name); });
  ForEachFile("templates", ".json", Assets::Template);
  ForEachFile("design", ".json", LoadDesignFile);
  ForEachFile("scenes", ".json", BuildScene);
  EXPECT_TRUE(RunUntil(AssetManager::AssetManagerReady));

  for (const std::string folder : {"templates", "scenes", "pages"}) {
    // Takes the files in a scene's own folder too, which BuildScene skips, so terms in those parts
    // are checked as well.
    ForEachFile(folder, ".json",
                [&](const std::string& name) { CheckTermsIn(ContentFiles::Json(folder + "/" + name)); });
  }
  CheckTermsInCode();
  for (const std::string& term : Localization::Terms()) CheckTranslations(term);
}

// Covers more folders than the check of terms, since design data, states and animations can name
// sounds too. The mix is read once, before the loop, and serves every file.
TEST_F(ContentTest, EverySoundThatContentPlaysIsInTheMix) {
  const SoundPaths sounds;
  for (const std::string folder : {"templates", "scenes", "pages", "design", "states", "animations"}) {
    ForEachFile(folder, ".json",
                [&](const std::string& name) { sounds.CheckIn(ContentFiles::Json(folder + "/" + name)); });
  }
}

}  // namespace
}  // namespace lf
