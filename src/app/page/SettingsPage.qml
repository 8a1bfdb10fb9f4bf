pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The settings screen: appearance, animation and two miscellaneous switches. Every change is
// saved at once; the state keeps what the screen was opened with and its own changes.
Page {
    id: page

    property string langCode
    property var settings: ({})

    readonly property bool showable: settingsState.errorText === ""
    readonly property real screenWidth: width
    readonly property real screenHeight: Window.height

    objectName: "settingsPage"
    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    SettingsPageState {
        id: settingsState

        settings: page.settings
    }

    TranslatedTextState {
        id: titleLabel

        labelKey: "SETTINGS"
        langCode: page.langCode
    }

    header: TitleBar {
        visible: page.showable
        title: titleLabel.text
    }

    ErrorView {
        objectName: "settingsError"
        anchors.fill: parent
        visible: !page.showable
        text: settingsState.errorText
    }

    Flickable {
        id: flick

        anchors.fill: parent
        visible: page.showable
        contentHeight: content.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: content

            width: flick.width
            spacing: 4

            SectionHeading {
                width: parent.width
                labelKey: "APPEARANCE"
                langCode: page.langCode
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                Row {
                    id: tiles

                    spacing: 8

                    Repeater {
                        model: settingsState.tiles

                        delegate: AppearanceTile {
                            required property var modelData

                            objectName: "appearanceTile"
                            width: settingsState.tileWidth(page.screenWidth, page.screenHeight)
                            picture: modelData.picture
                            caption: modelData.caption
                            tooltip: modelData.tooltip
                            langCode: page.langCode
                            onClicked: settingsState.onPictureTileSelected(modelData.mode)
                        }
                    }
                }
                Row {
                    spacing: tiles.spacing

                    Repeater {
                        model: settingsState.tiles

                        delegate: Item {
                            id: radioCell

                            required property var modelData

                            width: settingsState.tileWidth(page.screenWidth, page.screenHeight)
                            height: radio.implicitHeight

                            RadioButton {
                                id: radio

                                objectName: "appearanceRadio"
                                anchors.horizontalCenter: parent.horizontalCenter
                                // The state decides: a tap on the button that is on does nothing.
                                checkable: false
                                checked: settingsState.groupValue === radioCell.modelData.mode
                                focusPolicy: Qt.StrongFocus
                                Accessible.name: radioLabel.text
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                onClicked: settingsState.onRadioButtonSelected(radioCell.modelData.mode)

                                TranslatedTextState {
                                    id: radioLabel

                                    labelKey: radioCell.modelData.caption
                                    langCode: page.langCode
                                }
                            }
                        }
                    }
                }
            }

            SectionHeading {
                width: parent.width
                labelKey: "ANIMATION"
                langCode: page.langCode
            }

            SettingRow {
                id: sensitivityRow

                anchors.horizontalCenter: parent.horizontalCenter
                width: settingsState.sliderRowWidth(page.screenWidth, page.screenHeight)
                labelKey: "SWIPE_SENSITIVITY"
                langCode: page.langCode
                labelShare: 0.5

                ThemedSlider {
                    objectName: "sensitivitySlider"
                    width: parent.width
                    from: 3
                    to: 32
                    value: settingsState.sensitivity
                    Accessible.name: sensitivityRow.labelText
                    onMoved: settingsState.onSetSensitivity(value)
                }
            }

            SettingRow {
                id: loopRow

                anchors.horizontalCenter: parent.horizontalCenter
                width: settingsState.switchRowWidth(page.screenWidth, page.screenHeight)
                labelKey: "ENABLE_CONTINUOUS"
                langCode: page.langCode
                tooltip: "Enable the animation to automatically repeat after completion"

                Switch {
                    objectName: "loopSwitch"
                    checked: settingsState.loop
                    Accessible.name: loopRow.labelText
                    Keys.onReturnPressed: {
                        toggle();
                        toggled();
                    }
                    onToggled: settingsState.onLoopSwitch(checked)
                }
            }

            SettingRow {
                id: delayRow

                objectName: "repeatDelayRow"
                anchors.horizontalCenter: parent.horizontalCenter
                width: settingsState.sliderRowWidth(page.screenWidth, page.screenHeight)
                // While the loop is off the row is there but empty.
                visible: settingsState.loop
                labelKey: "REPEAT_DELAY"
                langCode: page.langCode
                labelShare: 0.5
                tooltip: "Delay before the animation repeats itself"

                ThemedSlider {
                    id: delaySlider

                    objectName: "repeatDelaySlider"
                    width: parent.width
                    from: 0
                    to: 10
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: settingsState.repeatDelay
                    Accessible.name: delayRow.labelText
                    onMoved: settingsState.onRepeatDelay(value)

                    ToolTip {
                        parent: delaySlider.handle
                        visible: delaySlider.pressed
                        text: settingsState.repeatDelayLabel
                    }
                }
            }

            SettingRow {
                id: pauseRow

                anchors.horizontalCenter: parent.horizontalCenter
                width: settingsState.switchRowWidth(page.screenWidth, page.screenHeight)
                labelKey: "PAUSE_AFTER_STEP"
                langCode: page.langCode
                tooltip: "Stop the animation at the end of each step until play is pressed"

                Switch {
                    objectName: "pauseAfterStepSwitch"
                    checked: settingsState.pauseAfterStep
                    Accessible.name: pauseRow.labelText
                    Keys.onReturnPressed: {
                        toggle();
                        toggled();
                    }
                    onToggled: settingsState.onPauseAfterStep(checked)
                }
            }

            SettingRow {
                id: leftHandedRow

                anchors.horizontalCenter: parent.horizontalCenter
                width: settingsState.switchRowWidth(page.screenWidth, page.screenHeight)
                labelKey: "LEFT_HANDED"
                langCode: page.langCode
                tooltip: "Open every knot mirrored, as it is tied with the left hand"

                Switch {
                    objectName: "leftHandedSwitch"
                    checked: settingsState.leftHanded
                    Accessible.name: leftHandedRow.labelText
                    Keys.onReturnPressed: {
                        toggle();
                        toggled();
                    }
                    onToggled: settingsState.onLeftHanded(checked)
                }
            }

            SectionHeading {
                width: parent.width
                labelKey: "MISCELLANEOUS"
                langCode: page.langCode
            }

            SettingRow {
                id: countsRow

                anchors.horizontalCenter: parent.horizontalCenter
                width: settingsState.switchRowWidth(page.screenWidth, page.screenHeight)
                labelKey: "SHOW_TABBAR_COUNTS"
                langCode: page.langCode
                tooltip: "Show knot count in the tab bar"

                Switch {
                    objectName: "tabCountSwitch"
                    checked: settingsState.tabCount
                    Accessible.name: countsRow.labelText
                    Keys.onReturnPressed: {
                        toggle();
                        toggled();
                    }
                    onToggled: settingsState.onShowTabBarCount(checked)
                }
            }

            SettingRow {
                id: timeoutRow

                anchors.horizontalCenter: parent.horizontalCenter
                width: settingsState.switchRowWidth(page.screenWidth, page.screenHeight)
                labelKey: "DISABLE_SCREEN_TIMEOUT"
                langCode: page.langCode
                tooltip: "Disable system screen timeout while animation is running"

                Switch {
                    objectName: "screenTimeoutSwitch"
                    checked: settingsState.screenTimeout
                    Accessible.name: timeoutRow.labelText
                    Keys.onReturnPressed: {
                        toggle();
                        toggled();
                    }
                    onToggled: settingsState.onDisableScreenTimeout(checked)
                }
            }
        }
    }
}
