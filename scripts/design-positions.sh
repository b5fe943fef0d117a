# The controls that scripts click, by window and design name, as the designs place them: left,
# top, width and height in twips of the window's client area, a control in a frame offset by
# its frame. Sourced by x11-session.sh; the tests and scripts click by name, never by pixels.

declare -gA design_twips=(
    [Form1.Text1]="2040 120 975 390"
    [Form1.Text2]="2040 600 975 390"
    [Form1.Text3]="2040 1200 975 390"
    [Form1.Option1]="360 2040 2535 495"
    [Form1.Option2]="360 2640 2535 615"
    [Form1.Option3]="360 3840 735 270"
    [Form1.Option4]="360 4200 615 270"
    [Form1.Text19]="1680 3840 975 390"
    [Form1.Text4]="3480 360 3615 330"
    [Form1.Command1]="120 4680 1815 495"
    [Form1.Command2]="2040 4680 975 495"
    [Form1.Command3]="120 5280 2895 495"
    [Form6.Text1]="3720 240 375 435"
    [Form6.Text2]="3600 720 375 435"
    [Form6.Command1]="120 1320 1575 375"
    [Form6.Text3]="3480 1320 3135 465"
    [Form6.Command2]="1800 1320 1575 375"
    [Form2.Command1]="480 1200 1455 495"
    [Form8.Command1]="3120 5640 3855 375"
    [Form3.Command2]="2280 3360 975 495"
    [Form5.Command1]="2040 2400 1335 375"
)

# The main window's client area below its menu bar, in twips.
design_main_client_height_twips=5865
design_twips_per_pixel=15

# Prints the centre of a control, "Form1.Command1", in logical pixels of its client area.
design_centre() {
    local control=$1 left top width height
    [[ -n ${design_twips[$control]:-} ]] || { echo "no design position for $control" >&2; return 1; }
    read -r left top width height <<<"${design_twips[$control]}"
    echo "$(((left + width / 2) / design_twips_per_pixel)) $(((top + height / 2) / design_twips_per_pixel))"
}
