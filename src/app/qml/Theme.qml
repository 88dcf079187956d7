pragma Singleton
import QtQuick
import Korvane

// The colour roles of the light and dark schemes generated from the brand
// colour; a change of theme fades every role over 200 ms.
QtObject {
    id: theme
    readonly property bool dark: App.root.darkTheme
    readonly property color brand: "#1565C0"
    readonly property int fade: 200

    property color primary: dark ? "#A9C7FF" : "#405F90"
    property color primaryForeground: dark ? "#08305F" : "#FFFFFF"
    property color primaryContainer: dark ? "#274777" : "#D6E3FF"
    property color primaryContainerForeground: dark ? "#D6E3FF" : "#274777"
    property color secondaryContainer: dark ? "#3E4758" : "#DAE2F9"
    property color secondaryContainerForeground: dark ? "#DAE2F9" : "#3E4758"
    property color tertiaryContainer: dark ? "#563E5C" : "#F9D8FD"
    property color tertiaryContainerForeground: dark ? "#F9D8FD" : "#563E5C"
    property color error: dark ? "#FFB4AB" : "#BA1A1A"
    property color errorForeground: dark ? "#690005" : "#FFFFFF"
    property color errorContainer: dark ? "#93000A" : "#FFDAD6"
    property color errorContainerForeground: dark ? "#FFDAD6" : "#93000A"
    property color surface: dark ? "#111318" : "#F9F9FF"
    property color surfaceForeground: dark ? "#E2E2E9" : "#191C20"
    property color surfaceContainerLow: dark ? "#191C20" : "#F3F3FA"
    property color surfaceContainer: dark ? "#1D2024" : "#EDEDF4"
    property color surfaceContainerHigh: dark ? "#282A2F" : "#E7E8EE"
    property color surfaceVariantForeground: dark ? "#C4C6CF" : "#44474E"
    property color outline: dark ? "#8E9099" : "#74777F"
    property color outlineVariant: dark ? "#44474E" : "#C4C6CF"

    Behavior on primary { ColorAnimation { duration: theme.fade } }
    Behavior on primaryForeground { ColorAnimation { duration: theme.fade } }
    Behavior on primaryContainer { ColorAnimation { duration: theme.fade } }
    Behavior on primaryContainerForeground { ColorAnimation { duration: theme.fade } }
    Behavior on secondaryContainer { ColorAnimation { duration: theme.fade } }
    Behavior on secondaryContainerForeground { ColorAnimation { duration: theme.fade } }
    Behavior on tertiaryContainer { ColorAnimation { duration: theme.fade } }
    Behavior on tertiaryContainerForeground { ColorAnimation { duration: theme.fade } }
    Behavior on error { ColorAnimation { duration: theme.fade } }
    Behavior on errorForeground { ColorAnimation { duration: theme.fade } }
    Behavior on errorContainer { ColorAnimation { duration: theme.fade } }
    Behavior on errorContainerForeground { ColorAnimation { duration: theme.fade } }
    Behavior on surface { ColorAnimation { duration: theme.fade } }
    Behavior on surfaceForeground { ColorAnimation { duration: theme.fade } }
    Behavior on surfaceContainerLow { ColorAnimation { duration: theme.fade } }
    Behavior on surfaceContainer { ColorAnimation { duration: theme.fade } }
    Behavior on surfaceContainerHigh { ColorAnimation { duration: theme.fade } }
    Behavior on surfaceVariantForeground { ColorAnimation { duration: theme.fade } }
    Behavior on outline { ColorAnimation { duration: theme.fade } }
    Behavior on outlineVariant { ColorAnimation { duration: theme.fade } }

    // Type scale (points).
    readonly property int headlineMedium: 28
    readonly property int headlineSmall: 24
    readonly property int titleMedium: 16
    readonly property int titleSmall: 14
    readonly property int bodyLarge: 16
    readonly property int bodyMedium: 14
    readonly property int bodySmall: 12
}
