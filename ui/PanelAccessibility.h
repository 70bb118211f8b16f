#pragma once

// Lets screen readers read panels: a panel is static text whose name is its caption
// as shown. Safe to call more than once; installs the interface once.
void InstallPanelAccessibility();
