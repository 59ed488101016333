-- The help pages, in order.

local function page(name, icon)
    return {
        iconPath = "animalPic/" .. icon .. ".png",
        previewPath = "help/" .. name .. ".png",
        description = "Help_" .. name,
    }
end

config.helpPanel = {
    page("match", 10),
    page("rocket", -4),
    page("cross", -6),
    page("bomb", -2),
    page("blockers", -40),
    page("boosters", -7),
}
