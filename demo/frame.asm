kind assembly
string ASSY_NO FR-2000
string DESCRIPTION Frame assembly
