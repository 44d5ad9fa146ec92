#include "game/content/ScreensContent.h"

#include "engine/core/Transform.h"
#include "game/content/CollectionPanelBuilder.h"
#include "game/content/CompletePanelBuilder.h"
#include "game/content/HomePanelBuilder.h"
#include "game/content/LosePanelBuilder.h"
#include "game/content/NewCharacterPanelBuilder.h"
#include "game/content/SettingsPanelBuilder.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/PanelListCharacter.h"
#include "game/ui/SettingsPanel.h"

using com::zelk::ui::runtime::PanelBase;

std::vector<PanelBase*> ScreensContent::Screens::Panels() const {
    std::vector<PanelBase*> out;
    for (PanelBase* p :
         std::initializer_list<PanelBase*>{home, settings, newCharacter, collection, complete, lose})
        if (p) out.push_back(p);
    return out;
}

ScreensContent::Screens ScreensContent::Build(engine::Transform* canvas, bool withHome, bool withLevelField) {
    Screens s;
    if (withHome) {
        // Beneath the heads-up and arena screens that the canvas may already hold; the settings
        // popup sits on the home screen, so it goes right above it.
        s.settings = SettingsPanelBuilder::Build(canvas);
        s.settings->GetTransform()->SetAsFirstSibling();
        s.home = HomePanelBuilder::Build(canvas, withLevelField);
        s.home->GetTransform()->SetAsFirstSibling();
    }
    s.newCharacter = NewCharacterPanelBuilder::Build(canvas);
    s.collection = CollectionPanelBuilder::Build(canvas);
    s.complete = CompletePanelBuilder::Build(canvas);
    s.lose = LosePanelBuilder::Build(canvas);
    return s;
}
