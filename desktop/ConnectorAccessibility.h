// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets screen readers read the connector a pin a line: the connector view's elements
// are its lamps alone, one a pin, each a text element named by its view with the
// pin's number, line, direction and level. The cells beside a lamp show the same
// row and are left out, so that a row is not read twice. Safe to call more than
// once; installs the interfaces once.
void InstallConnectorAccessibility();
