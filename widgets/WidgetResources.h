#pragma once

// Registers the pictures compiled into the widget library (":/TekmaroClean/Resources/...").
// A static library's resources are not registered by themselves; safe to call repeatedly.
void initWidgetResources();
