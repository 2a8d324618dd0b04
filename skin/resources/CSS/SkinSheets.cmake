# The embedded sheets: one template per widget (resources/CSS/<widget>.css.in), written out once
# per skin into <build>/skin/resources/CSS/<widget><suffix>.css, where the resource collection
# OrvexComponent.qrc (copied beside them) embeds them under ":/OrvexComponent/CSS/".
#
# orvex_sheet_values(<skin>) sets what each skin puts into the templates: its folder (in every
# picture's url()), the suffix of its sheets' names, and the few colours and blocks that differ.
function(orvex_sheet_values skin)
    set(ORVEX_SKIN ${skin} PARENT_SCOPE)
    if(skin STREQUAL "DustyBlue")
        set(ORVEX_SKIN_SUFFIX "" PARENT_SCOPE)
        set(ORVEX_SKIN_PICTURES light PARENT_SCOPE)
        set(ORVEX_SKIN_GROUND "#2F3337" PARENT_SCOPE)
        set(ORVEX_SKIN_TOOLBAR_TEXT "#DDDDDD" PARENT_SCOPE)
        set(ORVEX_SKIN_TOOLBAR_LIST "#24272B" PARENT_SCOPE)
        set(ORVEX_SKIN_PAGE_TEXT "#b1b1b1" PARENT_SCOPE)
        # The dark page bars paint their own ground, under light pictures and labels.
        set(ORVEX_SKIN_PAGE_BAR_GROUND [=[OrvexComponent--QPageComponent
{
    font-size: 12px;
    font-family: "微软雅黑";
    background-color: rgb(54,58,63);
}

/* The bar paints this dark ground itself, in any host, so that the light pictures and texts
   below read on Qt's light palette as on the kit's dark one. */
OrvexComponent--QPageComponent QLabel
{
    color: #B1B1B1;
}

]=] PARENT_SCOPE)
        set(ORVEX_SKIN_PAGING_GROUND_NOTE ", on the same dark ground" PARENT_SCOPE)
        set(ORVEX_SKIN_PAGING_GROUND [=[OrvexComponent--QPagingControl
{
    background-color: rgb(54,58,63);
}

OrvexComponent--QPagingControl QLabel
{
    color: #B1B1B1;
}
]=] PARENT_SCOPE)
    elseif(skin STREQUAL "White")
        set(ORVEX_SKIN_SUFFIX White PARENT_SCOPE)
        set(ORVEX_SKIN_PICTURES dark PARENT_SCOPE)
        set(ORVEX_SKIN_GROUND "#F6F6F6" PARENT_SCOPE)
        set(ORVEX_SKIN_TOOLBAR_TEXT "#4A4A4A" PARENT_SCOPE)
        set(ORVEX_SKIN_TOOLBAR_LIST "#FFFFFF" PARENT_SCOPE)
        set(ORVEX_SKIN_PAGE_TEXT "#4a4a4a" PARENT_SCOPE)
        # The white page bars lie on the palette's window, on which their dark pictures read.
        set(ORVEX_SKIN_PAGE_BAR_GROUND "" PARENT_SCOPE)
        set(ORVEX_SKIN_PAGING_GROUND_NOTE "" PARENT_SCOPE)
        set(ORVEX_SKIN_PAGING_GROUND "" PARENT_SCOPE)
    else()
        message(FATAL_ERROR "No sheet values for the skin ${skin}")
    endif()
endfunction()
