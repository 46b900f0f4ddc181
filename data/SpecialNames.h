#pragma once
// The parameters that the program treats by name, and the values it gives
// them. Names are compared without regard to letter case.

// The part's material: offered from the part and checked against it.
inline constexpr char kMaterialParamName[] = "MATERIAL_NAME_1";
// The program version: always kSysVerValue.
inline constexpr char kSysVerParamName[] = "SYS_VER";
inline constexpr char kSysVerValue[] = "PRO/E 2001";
// The creation date, YY-MM-DD; kUndatedValue holds no date yet.
inline constexpr char kCreationDateParamName[] = "CREATION_DATE";
inline constexpr char kUndatedValue[] = "?\?-?\?-??";  // escaped against trigraphs
// What a mandatory row starts as and the user must replace.
inline constexpr char kUnfilledValue[] = "-??\?-";  // escaped against trigraphs
