// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets screen readers read panels: a panel is static text whose name is its caption
// as shown. Safe to call more than once; installs the interface once.
void InstallPanelAccessibility();
