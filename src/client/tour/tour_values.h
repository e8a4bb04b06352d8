#pragma once

/// The kind of tournament whose replay was asked for, so that its scene comes back the same; 0 for none.
inline int iTypeTourStatus = 0;
