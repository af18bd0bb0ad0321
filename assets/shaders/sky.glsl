// The sky above the horizon, with a sheet of high cloud. It fills much of the screen, so the vertices do the work.
uniform sampler2D _Clouds;  // red is thickness and green the light on it

const vec2 Wind = vec2(1.0, 2.0) / 1800.0;

VARYING vec3 vColor;
VARYING vec3 vCloud;  // the place on the sheet, and how much cloud shows through the haze

#ifdef VERTEX
void main() {
    // The dome is pressed flat, so that the sheet's perspective comes with the interpolation.
    vec3 onSheet = aPosition / (aPosition.y + 0.14);
    PlaceAtInfinity(onSheet);
    vColor = SkyColor(aPosition);
    vCloud = vec3(onSheet.xz * 0.2 + Wind * uTime + uEye.xz / 9000.0, smoothstep(0.03, 0.3, aPosition.y));
}
#else
void main() {
    vec2 cloud = texture(_Clouds, vCloud.xy).rg;
    float cover = clamp((cloud.r + uCloudCover - 1.0) * 2.6, 0.0, 1.0);
    oColor = vec4(mix(vColor, mix(uCloudShade, uCloudLit, cloud.g), cover * (2.0 - cover) * cover * vCloud.z), 1.0);
}
#endif
