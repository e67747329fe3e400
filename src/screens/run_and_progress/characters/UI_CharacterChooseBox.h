// The strip of character cards. On the character page it also draws the chosen character's name, picture and chart.
#pragma once

#include <memory>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class CharacterData;
class ReferenceLinker;

// The links of one of the character page's elements. Fails until that page has been asked for.
ReferenceLinker& CharacterPageParts(std::string_view elementName);

class UI_CharacterChooseBox : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_CharacterChooseBox>& t);

  void RefreshView();
  void ChangeCurrentCharacter(const std::string& characterId);

  void OnBeforeShow() override;
  void OnStartShow() override;

 private:
  struct CharacterViewInfo {
    std::shared_ptr<CharacterData> characterData;
    Ref<ReferenceLinker> card;
  };

  void Init();
  void FreshCardState();
  void FreshCard(const CharacterViewInfo& info) const;
  void FreshUI();
  void FreshTryButton(const std::shared_ptr<CharacterData>& character);
  static void FreshTalent();

  Ref<SceneObject> characterItemContainer;
  Ref<ReferenceLinker> characterItemTemplate;  // links "Animator", "Icon", "Button", "Choose" and "TipText"
  // Away from the character page there are only the cards, and a locked one cannot be chosen.
  bool isStripOnly = false;
  std::vector<CharacterViewInfo> characterViewInfos;
  // Keeps its tip while a locked character is being looked at.
  std::string lastViewInUseCharacterID;
};

}  // namespace lf
