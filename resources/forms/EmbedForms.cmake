# Writes OUT, a C++ source that holds every form description of DIR
# (*.form, UTF-8) as a raw string, in file-name order.
file(GLOB forms "${DIR}/*.form")
list(SORT forms)
set(body "// Made by resources/forms/EmbedForms.cmake from resources/forms/*.form.\n")
string(APPEND body "#include \"resources/forms/FormDescriptions.h\"\n\nnamespace resources {\n\n")
string(APPEND body "extern const FormDescriptionFile kFormDescriptionFiles[] = {\n")
foreach(f ${forms})
  get_filename_component(name "${f}" NAME)
  file(READ "${f}" text)
  string(APPEND body "    {\"${name}\", R\"VXFORM(${text})VXFORM\"},\n")
endforeach()
string(APPEND body "    {nullptr, nullptr},\n};\n\n} // namespace resources\n")
file(WRITE "${OUT}" "${body}")
