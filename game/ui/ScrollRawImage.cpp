/*
 * Shifts the image's texture rectangle without resizing it: at speed 0.1, a 0.02-second frame adds
 * 0.002.
 */
#include "game/ui/ScrollRawImage.h"

#include "engine/core/Time.h"

void ScrollRawImage::Update() {
    engine::RawImage* image = rawImage.Get();
    if (!image) return;
    engine::Rect uv = image->GetUvRect();
    const float dt = engine::Time::DeltaTime();
    uv.x += scrollSpeed.x * dt;
    uv.y += scrollSpeed.y * dt;
    image->SetUvRect(uv);
}
