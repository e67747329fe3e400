/*
 * Turns content nodes into assets and templates and files both by address in one store a game. A
 * load looks in the store first. Otherwise it stacks the node on its bases, picks the class from
 * the stack, creates the object and reads the layers into it, furthest base first. Files and
 * templates are filed before their members are read, and taken out again if that throws, while an
 * asset written in place is filed after it is filled.
 */
#include "engine/assets/Assets.h"

#include <map>

#include "engine/assets/ContentFiles.h"
#include "engine/core/PerGame.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteParts.h"
#include "engine/scene/FoldedParts.h"
#include "engine/scene/ObjectLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace lf {
namespace {

// Assets written in place share the first map with files, under "file#name". std::less<> lets both
// maps be searched with a string_view.
struct Store {
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
  std::map<std::string, Ref<SceneObject>, std::less<>> templates;
};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole address is kept.
// "design/stones" gives "stones".
std::string LastPart(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

// The files that an asset is read from, the furthest base first and its own node last.
std::vector<ContentNode> Layers(const ContentNode& node) {
  std::vector<ContentNode> layers{node};
  // The front layer is the furthest base found so far. The climb ends at one without "base", or at
  // one that is no object.
  while (layers.front().IsObject()) {
    const std::optional<ContentNode> base = layers.front().Find("base");
    if (!base) break;
    if (!ContentFiles::Exists(base->AsString() + ".json")) base->Fail("there is no such file");
    // No addresses are remembered: a circle shows by the stack growing past the limit.
    if (layers.size() > ObjectLoader::kDeepestNesting) base->Fail("the bases go round in a circle");
    layers.insert(layers.begin(), ContentFiles::Json(base->AsString()));
  }
  return layers;
}

// Null for a type that is no asset. It is owned as an Asset from the start, or shared_from_this would not work.
std::shared_ptr<Asset> Create(const TypeInfo& type) {
  // The unique_ptr gives the object up after the cast has succeeded, so one of a wrong class is
  // still destroyed here.
  std::unique_ptr<Tracked> object = type.Create();
  if (!dynamic_cast<Asset*>(object.get())) return nullptr;
  return std::shared_ptr<Asset>(static_cast<Asset*>(object.release()));
}

std::shared_ptr<Asset> Make(const std::vector<ContentNode>& layers, const std::type_info& fallbackType) {
  // A later layer overrides an earlier one, so the asset's own "type" beats its base's, and the
  // fallback is left for when no layer names one.
  const TypeInfo* type = TypeInfo::Find(fallbackType);
  for (const ContentNode& layer : layers) {
    if (const auto name = layer.IsObject() ? layer.Find("type") : std::nullopt) {
      type = TypeInfo::Find(name->AsString());
      if (!type) name->Fail(Format("unknown type \"{}\"", name->AsString()));
    }
  }
  if (!type || !type->CanCreate()) {
    layers.back().Fail(Format("\"type\" must name a registered kind of {}", TypeName(fallbackType)));
  }
  auto asset = Create(*type);
  if (!asset) layers.back().Fail(Format("{} is not an asset", type->name));
  return asset;
}

void Fill(Asset& asset, const std::vector<ContentNode>& layers) {
  const AnyObject object = AnyObject::Of(asset);
  // Bases are read first, so that the nearer layers have the last word. "type" and "base" have
  // been used by Make() and Layers() and are no members. Reading is finished once, after the last
  // layer.
  for (const ContentNode& layer : layers) object.Read(layer, {"type", "base"});
  object.FinishReading(layers.back());
}

std::shared_ptr<Asset> LoadNamedInsideFile(std::string_view address) {
  // Loading the file files its named assets as they are read. If the file is still being read,
  // this returns at once, and just the names above the current place are found.
  Assets::LoadAny(address.substr(0, address.find('#')));
  const auto& assets = PerGame<Store>().assets;
  const auto found = assets.find(address);
  if (found == assets.end()) Throw<ContentError>("{}: the file has no asset of that name (above this use)", address);
  return found->second;
}

}  // namespace

void Asset::Describe(Type<Asset>& t) { t.Field("name", &Asset::name); }

std::shared_ptr<Asset> Assets::LoadAny(std::string_view address, const std::type_info& fallbackType) {
  auto& assets = PerGame<Store>().assets;
  if (const auto found = assets.find(address); found != assets.end()) return found->second;
  if (address.find('#') != std::string_view::npos) return LoadNamedInsideFile(address);

  const std::vector<ContentNode> layers = Layers(ContentFiles::Json(address));
  const std::shared_ptr<Asset> asset = Make(layers, fallbackType);
  // Set before Fill(), so that a "name" in the content replaces it.
  asset->name = LastPart(address);
  // Filed before it is filled, so that what it refers to may refer back to it.
  const auto entry = assets.emplace(address, asset).first;
  try {
    Fill(*asset, layers);
  } catch (...) {
    // A half-filled asset must not answer the next load. The iterator is still good after nested
    // loads, as a map's entries stay put.
    assets.erase(entry);
    throw;
  }
  return asset;
}

void Assets::ThrowWrongType(const Asset& asset, const std::type_info& wanted) {
  Throw<ContentError>("{} is not a {}", asset.DebugName(), TypeName(wanted));
}

// The copy is not filed, so its address goes on giving the original.
std::shared_ptr<Asset> Assets::CloneAny(const Asset& original) {
  const AnyObject from = AnyObject::Of(original);
  auto copy = Create(*from.type);
  AnyObject::Of(*copy).CopyFrom(from, {});
  return copy;
}

bool Assets::IsLoaded(std::string_view address) { return PerGame<Store>().assets.contains(address); }

bool Assets::IsTemplateBuilt(std::string_view address) { return PerGame<Store>().templates.contains(address); }

SceneObject& Assets::Template(std::string_view address) {
  auto& templates = PerGame<Store>().templates;
  if (const auto found = templates.find(address); found != templates.end()) return *found->second;

  const ContentReferences::Noting noting;
  ObjectLoader loader;
  SceneObject& object = loader.Build(ContentFiles::Json(Format("templates/{}", address)), World::Get().TemplateRoot());
  // The objects are built but their members not yet read, so a member that refers to this same
  // template finds it instead of building it again.
  const auto entry = templates.emplace(address, &object).first;
  try {
    loader.ReadMembers();
  } catch (...) {
    templates.erase(entry);
    throw;
  }
  SpriteParts::Fold(object);
  return object;
}

std::shared_ptr<Asset> detail::ReadAsset(const ContentNode& node, const std::type_info& fallbackType) {
  // A file that a list takes in whole, with "each", is the asset of that file, the same one as where it is named.
  if (node.IsObject() && node.IsWholeFile() && !node.GetScope().holder && !node.GetScope().root) {
    return Assets::LoadAny(node.Address(), fallbackType);
  }
  if (node.IsString()) {
    try {
      return Assets::LoadAny(node.AsString(), fallbackType);
    } catch (const ContentError& error) {
      // Puts the place of the reference in front of the error from the file it led to, so the
      // message shows the whole way there.
      node.Fail(error.what());
    }
  }
  const std::vector<ContentNode> layers = Layers(node);
  const std::shared_ptr<Asset> asset = Make(layers, fallbackType);
  Fill(*asset, layers);
  // An asset named "Ember" in design/stones becomes "design/stones#Ember". If that name is already
  // filed, emplace leaves the earlier one there.
  if (!asset->name.empty()) PerGame<Store>().assets.emplace(Format("{}#{}", node.Address(), asset->name), asset);
  return asset;
}

}  // namespace lf
