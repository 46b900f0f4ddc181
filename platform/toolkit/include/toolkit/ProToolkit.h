#pragma once
// The toolkit client: every exchange with the CAD host goes through these
// calls. The host runs as a separate process; the calls travel over pipes.
#include <cstddef>
#include <string>

typedef int ProError;
enum : int {
  PRO_TK_NO_ERROR = 0,
  PRO_TK_GENERAL_ERROR = -1,
  PRO_TK_BAD_INPUTS = -2,
  PRO_TK_E_NOT_FOUND = -4,
  PRO_TK_E_FOUND = -5,
  PRO_TK_COMM_ERROR = -19,
  PRO_TK_CANT_WRITE = -23,
};

// Model kinds as ProMdlTypeGet gives them.
enum : int { PRO_MDL_ASSEMBLY = 1, PRO_MDL_PART = 2, PRO_MDL_DRAWING = 4 };

// Value type codes of a ProParamvalue.
enum : int {
  PRO_PARAM_DOUBLE = 50,
  PRO_PARAM_STRING = 51,
  PRO_PARAM_INTEGER = 52,
  PRO_PARAM_BOOLEAN = 53,
};

// A name: 31 wide characters and the terminator. A string value: 83 and the
// terminator.
#define PRO_NAME_SIZE 32
#define PRO_VALUE_SIZE 84

typedef wchar_t ProName[PRO_NAME_SIZE];
typedef void* ProMdl;  // model handle, opaque to the caller
typedef void* ProArray;  // points at the first element of a toolkit array
typedef void* ProAppData;

typedef struct {
  int type;
  int id;
  ProMdl owner;
} ProModelitem;

typedef struct {
  int type;
  ProName id;
  ProModelitem owner;
} ProParameter;

typedef struct {
  int type;
  union {
    double d_val;
    int i_val;
    short l_val;
    wchar_t s_val[PRO_VALUE_SIZE];
  } value;
} ProParamvalue;

typedef ProError (*ProParameterFilter)(ProParameter* param, ProAppData data);
typedef ProError (*ProParameterAction)(ProParameter* param, ProError status, ProAppData data);
typedef int (*ProMenubuttonAction)(ProAppData data, int value);
// The reason given to the termination handler: the host ended the session,
// or the connection to it was lost.
enum : int { PROTERM_EXIT = 0, PROTERM_ABNORMAL = 1 };
typedef int (*ProTerminationAction)(int reason);

// Start and events. ToolkitStartHost looks the command up through PATH and
// waits for it to connect, WAIT_FRPROE seconds (default 200, at most 2000);
// the text folder, when given, holds the menu files in its folder "menus".
// ToolkitProcessEvents waits about 20 ms and serves one event.
ProError ToolkitStartHost(const char* command, const char* textDir);
ProError ToolkitProcessEvents();
ProError ToolkitSetTerminationHandler(ProTerminationAction handler);

// Menus.
ProError ProMenuFileRegister(const char* menu, const char* file, int* id);
ProError ProMenuAuxfileRegister(const char* menu, const char* file, int* id);
ProError ProMenubuttonActionSet(const char* menu, const char* button, ProMenubuttonAction action,
                                ProAppData data, int value);

// Models and parameters.
ProError ProMdlCurrentGet(ProMdl* model);
ProError ProMdlTypeGet(ProMdl model, int* type);
ProError ProMdlToModelitem(ProMdl model, ProModelitem* item);
ProError ProModelitemInit(ProMdl model, int id, int type, ProModelitem* item);
ProError ProPartMaterialsGet(ProMdl part, ProArray* names);  // fills with ProName elements
ProError ProParameterVisit(ProModelitem* owner, ProParameterFilter filter, ProParameterAction action,
                           ProAppData data);
ProError ProParameterValueGet(ProParameter* param, ProParamvalue* value);
ProError ProParameterInit(ProModelitem* owner, const wchar_t* name, ProParameter* param);
ProError ProParameterValueSet(ProParameter* param, ProParamvalue* value);
ProError ProParameterCreate(ProModelitem* owner, const wchar_t* name, ProParamvalue* value,
                            ProParameter* param);
ProError ToolkitMakeParamvalue(ProParamvalue* value, const void* data, int type);
ProError ProMdlSave(ProMdl model);

// Toolkit arrays. The handle points at the first element; the toolkit keeps
// the element size and count beside it.
ProError ToolkitArrayAlloc(int count, int size, int growth, ProArray* array);
ProError ToolkitArraySize(ProArray array, int* count);
ProError ToolkitArrayAdd(ProArray* array, int index, int count, const void* objects);
ProError ToolkitArrayFree(ProArray* array);

// Text conversion between code-page-1252 narrow text and wide text. The
// destination's size bounds the copy: at most size - 1 characters and the
// terminator, never more.
wchar_t* ToolkitNarrowToWideN(wchar_t* dst, std::size_t size, const char* src);
char* ToolkitWideToNarrowN(char* dst, std::size_t size, const wchar_t* src);

template <std::size_t N>
wchar_t* ToolkitNarrowToWide(wchar_t (&dst)[N], const char* src) {
  return ToolkitNarrowToWideN(dst, N, src);
}
template <std::size_t N>
char* ToolkitWideToNarrow(char (&dst)[N], const wchar_t* src) {
  return ToolkitWideToNarrowN(dst, N, src);
}
// The whole wide text as narrow text.
std::string& ToolkitWideToNarrow(std::string& dst, const wchar_t* src);
