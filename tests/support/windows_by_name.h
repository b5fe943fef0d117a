#pragma once

#include "platform/runtime.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form5.h"
#include "windows/form6.h"
#include "windows/form8.h"

#include <QString>
#include <memory>

namespace brelvane::testing {

// A window of the program by its design name, built as its opening builds it.
inline std::unique_ptr<QWidget> MakeWindow(const QString &form, RunTime &runTime)
{
    if (form == QLatin1String("Form1")) {
        return std::make_unique<Form1>(runTime);
    }
    if (form == QLatin1String("Form2")) {
        return std::make_unique<Form2>(runTime);
    }
    if (form == QLatin1String("Form6")) {
        return std::make_unique<Form6>(runTime);
    }
    if (form == QLatin1String("Form8")) {
        return std::make_unique<Form8>();
    }
    if (form == QLatin1String("Form3")) {
        return std::make_unique<Form3>();
    }
    if (form == QLatin1String("Form5")) {
        return std::make_unique<Form5>();
    }
    return nullptr;
}

} // namespace brelvane::testing
