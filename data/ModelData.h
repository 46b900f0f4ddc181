#pragma once
// The model that is current in the host: its kind, the item that owns its
// parameters, its string parameters and a part's materials.
#include <string>

#include "data/Records.h"
#include "toolkit/ProToolkit.h"

ProMdl GetCurrentModel();
int GetCurrentModelType();
// A part, an assembly or a drawing.
bool IsSupportedModel();
// The owner of the current model's parameters; for a model of any other kind
// an item that owns nothing (type and id 0, no model), so that a visit of it
// finds no parameters.
ProModelitem GetModelItem();

// All parameters of the owner, appended one by one to a new toolkit array of
// ProParameter by the visit callbacks below. On a failed visit the array is
// freed, the handle left null and the visit's status returned.
ProError CollectParameters(ProModelitem* owner, ProArray* parameters);
ProError AcceptParameter(ProParameter* param, ProAppData data);
ProError OnParameterVisited(ProParameter* param, ProError status, ProAppData data);
ProError AppendParameter(ProParameter* param, ProAppData data);

// The current model's string parameters into the list that begins at first,
// in the host's order; count becomes their number. CREATION_DATE "??-??-??"
// becomes today's date and SYS_VER always reads "PRO/E 2001".
void CollectModelParams(ModelParam& first, int& count);

// A part's materials; an assembly or a drawing has none and the host is not
// asked. Always true.
bool ReadPartMaterials(MaterialList& list);

// Today's local date as YY-MM-DD.
std::string TodayYYMMDD();
