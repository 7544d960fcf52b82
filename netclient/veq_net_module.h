/* The network client library's interface: the six operations through which the program hands jobs to
 * the online simulation service (start a case, list the user's cases, download a case's files, delete
 * a case, cancel its analysis, give back memory the library handed out), and the records that cross
 * between the program and the library. Plain C, laid out for 64-bit: natural alignment, 64-bit
 * pointers. Texts are UTF-8 and zero-terminated.
 *
 * Ownership: whatever the program passes in stays the program's; the library copies what it needs
 * before the conversation starts. Case records that the library appends to a program's array, their
 * texts and the array's block belong to the library and go back only through DLLInterface_DeleteMemory.
 * They are malloc'd: an array handed in that already has a block must have it from malloc, since an
 * append reallocates it. Texts are refused, never cut, when they do not fit their field on the wire
 * (the byte limits below, terminator excluded).
 * Every operation is called from the program's user-interface thread, one at a time. */
#ifndef VEQ_NET_MODULE_H
#define VEQ_NET_MODULE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VEQ_NET_EXPORT __attribute__((visibility("default")))

/* One text: its size in bytes including the terminating zero, and the text. */
typedef struct Text_Entry {
    int32_t length;
    char* text;
} Text_Entry;

/* The user's credentials, given to every conversation. */
typedef struct DllUserInfo {
    Text_Entry UserID;   /* at most 19 bytes */
    Text_Entry UserName; /* at most 39 bytes */
    Text_Entry Password; /* at most 11 bytes */
} DllUserInfo;

/* A growable array of elements of one type (the use says which): a block of `capacity` elements, of
 * which `count` are used; `owns` 1 when the array's owner releases the block with the array. An append
 * beyond the capacity reallocates to twice the count plus one. */
typedef struct VEQ_Array {
    void* items;
    int32_t capacity;
    int32_t count;
    int32_t owns;
} VEQ_Array;

/* Everything needed to start one case. */
typedef struct DllRunSolverInfo {
    DllUserInfo User;
    int32_t CaseKind;       /* analysis kind plus 100 */
    Text_Entry CaseName;    /* at most 255 bytes */
    int32_t CaseOption;     /* 1 as the program fills it; passed to the server unchanged */
    VEQ_Array InputFiles;   /* of Text_Entry: full paths of the input files */
    VEQ_Array PictureFiles; /* of Text_Entry: full paths of the picture files */
} DllRunSolverInfo;

/* One case as a short record; the library reads only CaseID and the text of CaseName. A listed
 * DllCaseInfoEx begins with the same fields and may be passed wherever a DllCaseInfo is asked for. */
typedef struct DllCaseInfo {
    int32_t CaseID;
    int32_t Value[3];
    Text_Entry CaseName;
} DllCaseInfo;

/* One case of the user's case list, as the library builds it from the server's case record. */
typedef struct DllCaseInfoEx {
    int32_t CaseID;
    int32_t CaseKind; /* analysis kind plus 100: 101, 102, 103, 106, 107, 108; others unknown */
    int32_t DataSize; /* units of 1000 bytes */
    int32_t Progress; /* percent */
    Text_Entry CaseName;
    Text_Entry StartTime;
    Text_Entry EndTime;
    int32_t CaseState; /* 0 ready, 1 running, 2 and 4 cancelled, 3 finished, 5 error; others ready */
    int32_t ServerValue;
    int32_t CaseOption;
    Text_Entry Message;
} DllCaseInfoEx;

/* What DLLInterface_DeleteMemory is given. */
typedef enum MEMORYDATA_TYPE {
    MEMORYDATA_CASE_LIST = 1 /* a VEQ_Array of DllCaseInfoEx pointers from DLLInterface_GetCaseInfoExList */
} MEMORYDATA_TYPE;

/* The owner is the program's window that owns the progress dialog (a QWidget*, opaque here). Each
 * returns 1 on success and 0 on failure, after the library has told the user why. */
VEQ_NET_EXPORT int32_t DLLInterface_RunSolver(const DllRunSolverInfo* info, void* owner);
VEQ_NET_EXPORT int32_t DLLInterface_GetCaseInfoExList(const DllUserInfo* user, VEQ_Array* list, void* owner);
/* modal 0: the download runs behind a modeless dialog and the call returns 1 at once; its end is told
 * to the owner by the completion message (29692 done, 29693 failed) through the dialog hook. */
VEQ_NET_EXPORT int32_t DLLInterface_GetFilesInCase(const DllUserInfo* user, DllCaseInfo* info,
                                                   const char* folder, void* owner, int32_t modal);
VEQ_NET_EXPORT int32_t DLLInterface_DeleteCaseInfo(const DllUserInfo* user, DllCaseInfo* info, void* owner);
VEQ_NET_EXPORT int32_t DLLInterface_CancelCaseAnalysis(const DllUserInfo* user, DllCaseInfo* info,
                                                       void* owner);
VEQ_NET_EXPORT void DLLInterface_DeleteMemory(void* data, MEMORYDATA_TYPE type);

#ifdef __cplusplus
}
#endif

#endif
