#include "game/content/ScreensContent.h"

#include "engine/core/Transform.h"
#include "game/content/CollectionPanelBuilder.h"
#include "game/content/CompletePanelBuilder.h"
#include "game/content/HomePanelBuilder.h"
#include "game/content/LosePanelBuilder.h"
#include "game/content/NewCharacterPanelBuilder.h"
#include "game/content/SettingsPanelBuilder.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/PanelListCharacter.h"
#include "game/ui/SettingsPanel.h"

bool ScreensContent::WithLevelField() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

ScreensContent::Screens ScreensContent::Build(engine::Transform* canvas,
                                              com::zelk::ui::runtime::UIManager* registry,
                                              bool withLevelField) {
    Screens s;
    s.home = HomePanelBuilder::Build(canvas, withLevelField);
    // Beneath the heads-up and arena screens that the canvas may already hold.
    s.home->GetTransform()->SetAsFirstSibling();
    s.newCharacter = NewCharacterPanelBuilder::Build(canvas);
    s.collection = CollectionPanelBuilder::Build(canvas);
    s.settings = SettingsPanelBuilder::Build(canvas);
    s.complete = CompletePanelBuilder::Build(canvas);
    s.lose = LosePanelBuilder::Build(canvas);
    if (registry)
        for (com::zelk::ui::runtime::PanelBase* panel :
             {static_cast<com::zelk::ui::runtime::PanelBase*>(s.home),
              static_cast<com::zelk::ui::runtime::PanelBase*>(s.newCharacter),
              static_cast<com::zelk::ui::runtime::PanelBase*>(s.collection),
              static_cast<com::zelk::ui::runtime::PanelBase*>(s.settings),
              static_cast<com::zelk::ui::runtime::PanelBase*>(s.complete),
              static_cast<com::zelk::ui::runtime::PanelBase*>(s.lose)})
            registry->AddPanel(panel);
    return s;
}
